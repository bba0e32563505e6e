// The icons of the language row and the accessibility page, drawn in code: a globe with its meridian and
// parallels, and a figure with open arms in a ring, white on clear so that menus can tint them.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"

namespace {

using icon_drawing::icon;
using icon_drawing::in_disc;

constexpr float CENTRE = icon_drawing::SIZE / 2.0f;
constexpr float LINE = 2.5f;

std::shared_ptr<eng::Resource> globe() {
    return icon([](float x, float y) {
        const float dx = x - CENTRE;
        const float dy = y - CENTRE;
        const float r = std::hypot(dx, dy);
        if (r > 26) return false;
        const bool rim = r >= 26 - 2 * LINE;
        // The meridian is an ellipse half as wide as the globe; the parallels are straight rows.
        const float meridian = std::hypot(dx / 0.45f, dy);
        const bool on_meridian = std::abs(meridian - 26) <= 2 * LINE || std::abs(dx) <= LINE;
        const bool on_parallel = std::abs(dy) <= LINE || std::abs(std::abs(dy) - 13) <= LINE;
        return rim || on_meridian || on_parallel;
    });
}

std::shared_ptr<eng::Resource> figure() {
    return icon([](float x, float y) {
        const float r = std::hypot(x - CENTRE, y - CENTRE);
        const bool ring = r <= 29 && r >= 29 - 2 * LINE;
        const bool head = in_disc(x, y, CENTRE, 17, 5);
        const bool arms = y >= 24 && y <= 28 && std::abs(x - CENTRE) <= 16;
        const bool body = y >= 24 && y <= 38 && std::abs(x - CENTRE) <= 4;
        // The legs part from the hips outwards.
        const float spread = (y - 38) * 0.5f;
        const bool legs = y >= 38 && y <= 50 && std::abs(std::abs(x - CENTRE) - spread - 2) <= 2.5f;
        return ring || head || arms || body || legs;
    });
}

}  // namespace

const eng::ResourceRegistration language_icon{"res://elements/icons/icon_language", globe};
const eng::ResourceRegistration accessibility_icon{"res://elements/icons/icon_accessibility", figure};
