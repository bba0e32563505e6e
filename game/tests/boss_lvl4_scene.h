#pragma once

#include <string_view>

#include "game/tests/test_scene_level.h"

class Boss_Cachorro;
class Boss_EvilHand;

/// The last story level's bosses in levels of their own, for `kv7 --level res://tests/boss_dog` and
/// `kv7 --level res://tests/boss_hand`: a set whose parent is a plain arena level (the gameplay pack, an
/// environment with "inside" and "mid_boss" looks, a long flat road, the blue hold and tap weapons, the
/// "editor" feature on) and whose only sub-level is the boss's stretch. With the mouse as finger 0 a person
/// plays the fight; K drains the boss, S skips the hand's intro. Without a window a scripted finger 0 plays
/// instead: it turns the dog's plate so that the item nearest the mouth comes round to it, and it holds
/// fire in front of the hand, following it.
namespace boss_lvl4_scene {

/// The dog fight's level description.
inline constexpr std::string_view DOG_INFO_PATH = "res://tests/boss_dog";
/// Its level set.
inline constexpr std::string_view DOG_SET_PATH = "res://tests/boss_dog/lvl_boss_dog";
/// The hand fight's level description.
inline constexpr std::string_view HAND_INFO_PATH = "res://tests/boss_hand";
/// Its level set.
inline constexpr std::string_view HAND_SET_PATH = "res://tests/boss_hand/lvl_boss_hand";

/// One frame of a scripted finger that feeds the dog: it turns the plate so that the item nearest the mouth
/// comes round to it, and lifts while the dog sucks or eats; false once the dog is dead.
bool feed_the_dog(Boss_Cachorro* dog, test_scenes::ScriptedFinger& finger);
/// One frame of a scripted finger that holds fire in front of the hand, following it across the arena;
/// false once the hand is dead.
bool follow_the_hand(const Boss_EvilHand* hand, test_scenes::ScriptedFinger& finger);

}  // namespace boss_lvl4_scene
