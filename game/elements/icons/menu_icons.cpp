// The icons of the pause menu and the prompts, drawn in code: a cog for the settings, two bars for the
// pause, a cross for closing and a drop of paint for the colour choices, white on clear so that menus can
// tint them.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"

namespace {

using icon_drawing::icon;
using icon_drawing::in_disc;

constexpr float CENTRE = icon_drawing::SIZE / 2.0f;

std::shared_ptr<eng::Resource> cog() {
    return icon([](float x, float y) {
        const float dx = x - CENTRE;
        const float dy = y - CENTRE;
        const float r = std::hypot(dx, dy);
        // Eight teeth stand out of the rim where the angle's cosine wave is high.
        const bool tooth = r <= 28 && std::cos(8 * std::atan2(dy, dx)) > 0.3f;
        return (r <= 21 || tooth) && r >= 9;
    });
}

std::shared_ptr<eng::Resource> pause_bars() {
    return icon([](float x, float y) {
        const bool rows = y >= 12 && y <= 52;
        return rows && ((x >= 16 && x <= 27) || (x >= 37 && x <= 48));
    });
}

std::shared_ptr<eng::Resource> cross() {
    return icon([](float x, float y) {
        const float dx = x - CENTRE;
        const float dy = y - CENTRE;
        const bool inside = std::abs(dx) <= 22 && std::abs(dy) <= 22;
        // Distance to each diagonal.
        return inside && (std::abs(dx - dy) <= 8 || std::abs(dx + dy) <= 8);
    });
}

std::shared_ptr<eng::Resource> paint_drop() {
    return icon([](float x, float y) {
        const bool bowl = in_disc(x, y, CENTRE, 40, 16);
        // The tip narrows towards the top.
        const float half_width = (y - 8) * (16.0f / 32.0f);
        const bool tip = y >= 8 && y <= 40 && std::abs(x - CENTRE) <= half_width;
        const bool shine = in_disc(x, y, CENTRE - 6, 42, 4);
        return (bowl || tip) && !shine;
    });
}

}  // namespace

const eng::ResourceRegistration settings_icon{"res://elements/icons/icon_settings", cog};
const eng::ResourceRegistration pause_icon{"res://elements/icons/icon_pause", pause_bars};
const eng::ResourceRegistration close_icon{"res://elements/icons/icon_close", cross};
const eng::ResourceRegistration hold_icon{"res://elements/icons/icon_hold", paint_drop};
