/*
 * Writes a value through a named SoundParameter and reads it back from the engine. The names
 * differ in case but hash alike, and a null object stands for the global value.
 */
#include "engine/audio/sound_parameter.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_engine.h"
#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"

using namespace eng;

TEST(SoundParameter, SetsAndReadsByTheIdentifierOfItsName) {
    SceneTree tree;
    Object train;
    SoundEngine::get().register_game_object(&train, "Train");
    SoundParameter speed("ENM_LV3_BOSS_TRAIN");
    speed.set_value(&train, 0.75);
    speed.set_value(nullptr, 0.25);
    EXPECT_EQ(SoundEngine::get().get_parameter(fnv1_32_lower("enm_lv3_boss_train"), &train), 0.75);
    EXPECT_EQ(speed.get_value(nullptr), 0.25);
}
