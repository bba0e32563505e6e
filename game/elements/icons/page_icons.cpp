// The icons of the pause menu's Credits and Info pages, drawn in code: a scroll of names and a book.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"

namespace {

using icon_drawing::icon;

// Lines of names, centred and of falling width, as closing credits roll.
std::shared_ptr<eng::Resource> credits_lines() {
    return icon([](float x, float y) {
        constexpr float HALF_WIDTHS[] = {26, 20, 24, 14};
        for (int line = 0; line < 4; ++line) {
            const float top = 10.0f + line * 12.0f;
            if (y >= top && y <= top + 6 && std::abs(x - 32.0f) <= HALF_WIDTHS[line]) return true;
        }
        return false;
    });
}

// An open book: two pages on either side of a spine.
std::shared_ptr<eng::Resource> open_book() {
    return icon([](float x, float y) {
        const bool page = y >= 14 && y <= 52 && x >= 6 && x <= 58;
        const bool spine = std::abs(x - 32.0f) <= 1.5f;
        const bool text_line = (x < 29 || x > 35) && std::fmod(y - 20.0f, 8.0f) < 2.0f && y >= 20 &&
                               y <= 46 && x >= 11 && x <= 53;
        return page && !spine && !text_line;
    });
}

}  // namespace

const eng::ResourceRegistration credits_icon{"res://elements/icons/icon_credits", credits_lines};
const eng::ResourceRegistration manual_icon{"res://elements/icons/icon_manual", open_book};
