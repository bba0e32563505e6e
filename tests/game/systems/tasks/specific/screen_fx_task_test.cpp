/*
 * Runs a screen effect task against a display that records what it is asked to show, and expects a
 * single done signal without a frame step.
 */
#include "game/systems/tasks/specific/screen_fx_task.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct Display : eng::Object, ScreenEffectDisplay {
    // Registers itself as the current display, so it has to exist before the task starts.
    Display() { current.set(this, this); }
    void make_screen_effect(ScreenEffect effect, std::optional<eng::Vector3> at) override {
        effects.push_back(effect);
        anchored = at.has_value();
    }
    std::vector<ScreenEffect> effects;
    // Starts as true, so that a false afterwards proves the call came without a position.
    bool anchored = true;
};

TEST(ScreenFXTask, StartsItsEffectWithNoPlaceAndIsDoneOnceAtOnce) {
    Display display;
    eng::SceneTree tree;
    auto* task = tree.get_root()->add_new<ScreenFX_Task>();
    task->effect = ScreenEffect::PowerupFlash;
    int done = 0;
    task->done.connect([&] { ++done; });
    eng::start(task->start_task());
    EXPECT_EQ(display.effects, std::vector<ScreenEffect>{ScreenEffect::PowerupFlash});
    EXPECT_FALSE(display.anchored);
    EXPECT_EQ(done, 1);
}

}  // namespace
