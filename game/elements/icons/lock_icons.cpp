// The icons of level choices, drawn in code: a padlock for a level not unlocked yet and a map pin for the
// level selection, white on clear so that the interface can tint them.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"

namespace {

using icon_drawing::icon;
using icon_drawing::in_disc;

constexpr float CENTRE = icon_drawing::SIZE / 2.0f;

std::shared_ptr<eng::Resource> padlock() {
    return icon([](float x, float y) {
        const bool body = x >= 12 && x <= 52 && y >= 28 && y <= 56;
        const bool keyhole =
            in_disc(x, y, CENTRE, 38, 4) || (std::abs(x - CENTRE) <= 2 && y >= 38 && y <= 48);
        // The shackle: a ring cut off below its middle, standing on the body.
        const float r = std::hypot(x - CENTRE, y - 24);
        const bool shackle = r >= 10 && r <= 16 && y <= 28;
        return (body && !keyhole) || shackle;
    });
}

std::shared_ptr<eng::Resource> map_pin() {
    return icon([](float x, float y) {
        const bool head = in_disc(x, y, CENTRE, 24, 18);
        // The point narrows from the head down to the tip.
        const float half_width = (58 - y) * (14.0f / 24.0f);
        const bool point = y >= 34 && y <= 58 && std::abs(x - CENTRE) <= half_width;
        return (head || point) && !in_disc(x, y, CENTRE, 24, 7);
    });
}

}  // namespace

const eng::ResourceRegistration locked_icon{"res://elements/icons/icon_locked", padlock};
const eng::ResourceRegistration level_selection_icon{"res://elements/icons/icon_lvl_selection_screen",
                                                     map_pin};
