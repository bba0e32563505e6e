// The icons of the upgrade buttons that give no weapon, drawn in code, white on clear so that buttons can
// tint them: three bullets for the fire rate, a flame for the warm-up, an arrow up for the hold level and a
// cross for a prize of health.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"
#include "game/elements/powerups/button/powerup_buttons.h"
#include "game/systems/challenge/challenge_prize_button.h"

namespace {

using icon_drawing::icon;
using icon_drawing::in_disc;

constexpr float CENTRE = icon_drawing::SIZE / 2.0f;

std::shared_ptr<eng::Resource> bullets() {
    return icon([](float x, float y) {
        for (const float row : {16.0f, 32.0f, 48.0f}) {
            const bool body = std::abs(y - row) <= 5 && x >= 14 && x <= 40;
            if (body || in_disc(x, y, 40, row, 5)) return true;
        }
        return false;
    });
}

std::shared_ptr<eng::Resource> flame() {
    return icon([](float x, float y) {
        // A round base narrowing to a tip at the top.
        if (in_disc(x, y, CENTRE, 40, 16)) return true;
        const float half = (y - 8) * 0.5f;
        return y >= 8 && y <= 40 && std::abs(x - CENTRE) <= half;
    });
}

std::shared_ptr<eng::Resource> arrow_up() {
    return icon([](float x, float y) {
        const bool head = y >= 8 && y <= 32 && std::abs(x - CENTRE) <= (y - 8);
        const bool shaft = y > 30 && y <= 56 && std::abs(x - CENTRE) <= 8;
        return head || shaft;
    });
}

std::shared_ptr<eng::Resource> cross() {
    return icon([](float x, float y) {
        const bool across = std::abs(y - CENTRE) <= 9 && std::abs(x - CENTRE) <= 24;
        const bool down = std::abs(x - CENTRE) <= 9 && std::abs(y - CENTRE) <= 24;
        return across || down;
    });
}

const eng::ResourceRegistration fire_rate{PowerupButtons::ICON_FIRE_RATE, bullets};
const eng::ResourceRegistration warmup{PowerupButtons::ICON_WARMUP, flame};
const eng::ResourceRegistration hold_level{PowerupButtons::ICON_HOLD_LEVEL_UP, arrow_up};
const eng::ResourceRegistration health{ChallengePrizeButton::ICON_HEALTH, cross};

}  // namespace
