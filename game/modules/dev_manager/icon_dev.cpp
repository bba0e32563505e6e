// The icon of the pause menu's Dev page, drawn in code: a gear.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"
#include "game/modules/dev_manager/src/dev_manager.h"

namespace {

constexpr float CENTRE = icon_drawing::SIZE * 0.5f;
constexpr int TEETH = 8;

std::shared_ptr<eng::Resource> gear() {
    return icon_drawing::icon([](float x, float y) {
        const float dx = x - CENTRE, dy = y - CENTRE;
        const float radius = std::sqrt(dx * dx + dy * dy);
        // A tooth stands wherever the angle falls in the first half of its share of the turn.
        const float turn = (std::atan2(dy, dx) + 3.14159265f) / (2 * 3.14159265f) * TEETH;
        const bool tooth = turn - std::floor(turn) < 0.5f;
        return radius >= 9 && (radius <= 20 || (tooth && radius <= 28));
    });
}

}  // namespace

const eng::ResourceRegistration registration{DevManager::ICON_DEV, gear};
