/*
 * Loads the sound test scene, checks that its bank is loaded and its bank node gone after two
 * frames, then presses accept twice and expects one sound per press.
 */
#include "game/ephemeral/sound_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

TEST(SoundTestScene, LoadsItsBankLetsItsBankNodeGoAndPostsAtEachAccept) {
    LogCapture log;
    eng::SceneTree tree;
    SoundPosts sounds(tree, "SFX_Player");
    auto& record = dynamic_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
    SoundTest* scene = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(SoundTest::SCENE_PATH)->instantiate_as<SoundTest>());
    tree.step_frames(2);
    EXPECT_EQ(scene->bank.get(), nullptr);
    // Kept in a local so that begin() and end() below belong to the same list.
    const std::vector<std::string> calls = record.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "load_bank SFX_UI"), calls.end());

    for (int press = 0; press < 2; ++press) {
        eng::Input::parse_input_event(eng::InputEventAction("ui_accept", true));
        tree.step_frames(2);
        // The release lets the next press count as a new one. It must not post a sound itself, or
        // the total would be above 2.
        eng::Input::parse_input_event(eng::InputEventAction("ui_accept", false));
        tree.step_frames(1);
    }
    EXPECT_EQ(sounds.posts().size(), 2u);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
