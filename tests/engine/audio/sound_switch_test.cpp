/*
 * Sets a switch through a SoundSwitch built from a group and a value name, then reads it from the
 * engine by hash; the object is registered first.
 */
#include "engine/audio/sound_switch.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_engine.h"
#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"

using namespace eng;

TEST(SoundSwitch, SetsItsValueOfItsGroupOnAGameObject) {
    SceneTree tree;
    Object speaker;
    SoundEngine::get().register_game_object(&speaker, "Speaker");
    SoundSwitch("NPC_VOICE_TYPE", "GENERIC_B").set_value(&speaker);
    EXPECT_EQ(SoundEngine::get().get_switch(fnv1_32_lower("NPC_VOICE_TYPE"), &speaker),
              fnv1_32_lower("GENERIC_B"));
}
