/*
 * Drives a sprite tester with simulated key presses and checks which animation it plays after each
 * one. A press has to be held over at least one frame to be noticed, and released over another
 * before the next one counts.
 */
#include "game/systems/testing/animated_sprite_tester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

void press(eng::Key key, bool down) {
    eng::Input::parse_input_event(eng::InputEventKey(key, down));
}

struct SpriteTester : testing::Test {
    SpriteTester() {
        auto* owner = tree.get_root()->add_new<eng::Node>("Shelf");
        tester = owner->add_new<AnimatedSpriteTester>("Tester");
        // The owner is set by hand because the node is not loaded from a scene; the warning about
        // missing frames names it.
        tester->set_owner(owner);
    }
    // Presses the key for `frames` frames and lets it go.
    void press_for(int frames) {
        press(eng::Key::A, true);
        tree.step_frames(frames);
        press(eng::Key::A, false);
        // This frame lets the tester see the key as up; without it the next press could look like
        // the same one held on.
        tree.step_frames(1);
    }

    LogCapture log;
    eng::SceneTree tree;
    AnimatedSpriteTester* tester = nullptr;
};

TEST_F(SpriteTester, EachPressPlaysTheNextAnimationStartingWithTheSecond) {
    auto frames = std::make_shared<eng::SpriteFrames>();
    // Leaves just a, b and c, so the expected order holds no extra entry.
    frames->remove_animation("default");
    for (const char* name : {"a", "b", "c"}) frames->add_animation(name);
    tester->set_sprite_frames(frames);
    std::vector<std::string> played;
    for (int press_count = 0; press_count < 4; ++press_count) {
        press_for(press_count + 1);  // held for several frames, it still changes once
        played.push_back(tester->get_animation());
    }
    // The first press moves on from "a" to "b", and the third wraps round from "c" to "a".
    EXPECT_EQ(played, (std::vector<std::string>{"b", "c", "a", "b"}));
    EXPECT_EQ(log.last(), "[ANIMSPRITE3D TESTER] Pressed A so now playing 'b' in [Tester]");
}

TEST_F(SpriteTester, WithoutSpriteFramesAPressWarnsOnceAndPlaysNothing) {
    press_for(3);
    // Held for three frames, the key must bring one warning and not three.
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems.front().find("No sprite_frames for Tester in Shelf!"), std::string::npos);
    EXPECT_FALSE(tester->is_playing());
}

}  // namespace
