/*
 * Runs a label through simulated frames and checks that it starts hidden, how its alpha moves over
 * three beats, and that it is removed when its notifier reports leaving the screen.
 */
#include "game/systems/ui/tutorial_3d_label.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

TEST(Tutorial3DLabel, StartsHiddenPulsesForEverAndGoesOnceOffScreen) {
    eng::SceneTree tree;
    auto made = std::make_unique<Tutorial3DLabel>();
    auto* notifier = made->add_new<eng::VisibleOnScreenNotifier3D>("Notifier");
    made->_notifier = notifier;
    auto* label = tree.get_root()->add_child(std::move(made));
    EXPECT_FALSE(label->is_visible());
    // Out in 0.1 s, back in over 0.75 s, still for 0.45 s: a beat of 1.3 s.
    for (int beat = 0; beat < 3; ++beat) {
        // At 60 frames a second, 6, 45 and 27 frames are 0.1, 0.75 and 0.45 s, so each round
        // starts on a new beat.
        tree.step_frames(6, 1.0 / 60.0);
        EXPECT_NEAR(label->get_alpha(), 0.0f, 0.05f);
        tree.step_frames(45, 1.0 / 60.0);
        EXPECT_NEAR(label->get_alpha(), 1.0f, 0.05f);
        tree.step_frames(27, 1.0 / 60.0);
        EXPECT_NEAR(label->get_alpha(), 1.0f, 0.05f);
    }
    // The weak reference can still be asked once the label is freed, when the plain pointer may
    // not be used.
    const eng::Weak<Tutorial3DLabel> alive = label;
    notifier->screen_exited.emit();
    tree.step_frames(1);
    EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
