// The icons of the volume rows, drawn in code: a loudspeaker for the effects, a note for the music and a
// double arrow for the panning, white on clear so that menus can tint them.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"

namespace {

using icon_drawing::icon;
using icon_drawing::in_disc;

constexpr float PI = 3.14159265f;

// Part of a ring around (cx, cy) within `half_angle` of the +x direction.
bool in_arc(float x, float y, float cx, float cy, float r, float width, float half_angle) {
    const float d = std::hypot(x - cx, y - cy);
    return std::abs(d - r) <= width * 0.5f && std::abs(std::atan2(y - cy, x - cx)) <= half_angle;
}

// The triangle with its tip at (tip_x, cy), opening `length` along x (negative: to the left).
bool in_arrow_head(float x, float y, float tip_x, float cy, float length, float half_height) {
    const float along = (x - tip_x) / length;
    return along >= 0.0f && along <= 1.0f && std::abs(y - cy) <= along * half_height;
}

std::shared_ptr<eng::Resource> loudspeaker() {
    return icon([](float x, float y) {
        const bool box = x >= 8 && x <= 20 && y >= 24 && y <= 40;
        const bool cone = x >= 20 && x <= 34 && std::abs(y - 32) <= 8 + (x - 20) * 1.0f;
        const bool waves = in_arc(x, y, 34, 32, 11, 4, PI / 4) || in_arc(x, y, 34, 32, 21, 4, PI / 3.2f);
        return box || cone || waves;
    });
}

std::shared_ptr<eng::Resource> note() {
    return icon([](float x, float y) {
        const bool heads = in_disc(x, y, 18, 48, 7) || in_disc(x, y, 44, 42, 7);
        const bool stems =
            (x >= 22 && x <= 26 && y >= 14 && y <= 48) || (x >= 48 && x <= 52 && y >= 8 && y <= 42);
        // The beam climbs from the first stem to the second.
        const float beam_top = 14 - (x - 22) * (6.0f / 30.0f);
        const bool beam = x >= 22 && x <= 52 && y >= beam_top && y <= beam_top + 7;
        return heads || stems || beam;
    });
}

std::shared_ptr<eng::Resource> double_arrow() {
    return icon([](float x, float y) {
        const bool shaft = x >= 16 && x <= 48 && std::abs(y - 32) <= 3;
        const bool heads = in_arrow_head(x, y, 4, 32, 14, 12) || in_arrow_head(x, y, 60, 32, -14, 12);
        const bool centre = x >= 30 && x <= 34 && std::abs(y - 32) <= 14;
        return shaft || heads || centre;
    });
}

}  // namespace

const eng::ResourceRegistration sfx{"res://elements/icons/icon_sfx", loudspeaker};
const eng::ResourceRegistration music{"res://elements/icons/icon_music", note};
const eng::ResourceRegistration panning{"res://elements/icons/icon_panning", double_arrow};
