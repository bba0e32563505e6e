/*
 * Feeds a run of hold levels to the sound cue and checks both of its outputs: an event posted on
 * the parent node when the level rises, and a game parameter kept for that same parent.
 */
#include "game/elements/player/potencial_sound_cue.h"

#include <gtest/gtest.h>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "tests/support/sound_posts.h"

namespace {

TEST(PotencialSoundCue, SetsThePotentialOnItsParentAndSoundsOnlyARise) {
    eng::SceneTree tree;
    SoundPosts sound(tree, "SFX_Player");
    auto* parent = tree.get_root()->add_new<eng::Node3D>("Holder");
    auto* cue = parent->add_new<PotencialSoundCue>();
    cue->sound_event = std::make_shared<eng::SoundEvent>("PLAY_PLAYER_FINGER_HOLD");
    cue->game_parameter = std::make_shared<eng::SoundParameter>("PLR_HOLDPOTENTIAL");
    // Starting from 0, the level rises at the first 1, at the 2 and at the last 1, which makes
    // three posts; the falls from 2 to 1 and from 1 to 0 stay silent.
    for (int potencial : {1, 2, 1, 0, 1}) cue->on_hold_potencial_change(potencial);
    EXPECT_EQ(sound.posts(), (std::vector<std::string>{"PLAY_PLAYER_FINGER_HOLD on Holder",
                                                       "PLAY_PLAYER_FINGER_HOLD on Holder",
                                                       "PLAY_PLAYER_FINGER_HOLD on Holder"}));
    EXPECT_EQ(eng::SoundEngine::of(tree).get_parameter(ZK::GAME_PARAMETERS::PLR_HOLDPOTENTIAL, parent), 1.0);
}

}  // namespace
