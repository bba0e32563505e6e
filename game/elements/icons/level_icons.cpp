// The level icons, drawn in code white on clear so that panels and save slots tint them: the story levels
// show as many dots as their number, the arcade a ring.
#include <array>
#include <string_view>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"
#include "game/elements/levels/level_infos.h"

namespace {

using icon_drawing::in_disc;

constexpr float C = icon_drawing::SIZE * 0.5f;

struct Dot {
    float x, y, r;
};

std::shared_ptr<eng::Resource> dots(std::initializer_list<Dot> list) {
    std::vector<Dot> kept(list);
    return icon_drawing::icon([kept](float x, float y) {
        for (const Dot& dot : kept)
            if (in_disc(x, y, dot.x, dot.y, dot.r)) return true;
        return false;
    });
}

std::shared_ptr<eng::Resource> ring() {
    return icon_drawing::icon(
        [](float x, float y) { return in_disc(x, y, C, C, 28) && !in_disc(x, y, C, C, 18); });
}

const eng::ResourceRegistration level_1{level_infos::ICON_LVL_1, [] { return dots({{C, C, 16}}); }};
const eng::ResourceRegistration level_2{level_infos::ICON_LVL_2, [] {
                                            return dots({{C - 15, C, 12}, {C + 15, C, 12}});
                                        }};
const eng::ResourceRegistration level_3{
    level_infos::ICON_LVL_3, [] {
        return dots({{C, C - 14, 11}, {C - 15, C + 12, 11}, {C + 15, C + 12, 11}});
    }};
const eng::ResourceRegistration level_4{
    level_infos::ICON_LVL_4, [] {
        return dots({{C - 14, C - 14, 11}, {C + 14, C - 14, 11}, {C - 14, C + 14, 11}, {C + 14, C + 14, 11}});
    }};
const eng::ResourceRegistration arcade{level_infos::ICON_LVL_ARCADE, ring};

}  // namespace
