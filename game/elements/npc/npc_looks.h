#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/physics/area_3d.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"

class Graphic_NPC;

/// The colours of a robed character drawn in code.
struct RobeLook {
    eng::Color robe;   ///< the robe and its hood
    eng::Color trim;   ///< the stripe down the robe and the hem
    eng::Color skin;   ///< face and hands
    bool hat = false;  ///< a tall hat over the hood, as the priest wears
};

/// The six animations of a robed character ("idle", "walk", "talk", "hit", "press_idle", "press_walk"; all
/// loop but "hit", which ends so that a dead character can go), drawn in `look`'s colours.
std::shared_ptr<eng::SpriteFrames> make_robed_frames(const RobeLook& look);

/// The crowd's looks drawn in code, three of each kind, registered as sprite frames under these paths.
namespace NPCLooks {
inline constexpr std::array<std::string_view, 3> BELIEVERS{"res://elements/npc/looks/believer_a",
                                                           "res://elements/npc/looks/believer_b",
                                                           "res://elements/npc/looks/believer_c"};
inline constexpr std::array<std::string_view, 3> FOLLOWERS{"res://elements/npc/looks/follower_a",
                                                           "res://elements/npc/looks/follower_b",
                                                           "res://elements/npc/looks/follower_c"};
inline constexpr std::array<std::string_view, 3> FANATICS{"res://elements/npc/looks/fanatic_a",
                                                          "res://elements/npc/looks/fanatic_b",
                                                          "res://elements/npc/looks/fanatic_c"};

/// How tall a crowd character stands, in world units, and how high above its feet its bubbles hang.
inline constexpr float HEIGHT = 1.6f;
inline constexpr float BUBBLE_HEIGHT = 1.9f;

/// Adds a crowd character's sprite "NPC_Graphic_Regular" under `parent`, standing on its origin: a
/// believer look at first, its randomizer with every look, its shadow and its high-contrast sprite.
Graphic_NPC* add_crowd_graphic(eng::Node3D& parent);
/// Adds an upright cylinder area as tall as a crowd character, standing on `parent`'s origin.
eng::Area3D* add_crowd_area(eng::Node3D& parent, const char* name);
/// Squashes `graphic` to a y scale of 0.8 and springs it back to 1 in 0.5 s, as a character let go by a
/// finger does.
void squash_released(eng::Node3D& graphic);
/// Adds a screen notifier around a crowd character standing on `parent`'s origin.
eng::VisibleOnScreenNotifier3D* add_crowd_notifier(eng::Node3D& parent, const char* name);
}  // namespace NPCLooks
