/*
 * Puts the trigger under an exploder with eight tiles, emits its screen_entered signal by hand and
 * counts explosions and screen effects over the following frames.
 */
#include "game/elements/levels/lvl_3/lvl_3_roof_destroyer.h"

#include <gtest/gtest.h>

#include "engine/scene/node_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/neutral/props/generic_exploder.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/effect_counter.h"
#include "tests/support/screen_effect_recorder.h"

namespace {

TEST(Lvl3_RoofDestroyer, ItsFirstSightBlowsTheRoofOnceAndFlashesAfterTheMainBurst) {
    ScreenEffectRecorder display;
    eng::SceneTree tree;
    auto* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
    auto roof = std::make_unique<GenericExploder>();
    roof->explosion_VFX = counted_effect();
    for (int i = 0; i < 8; ++i) roof->add_new<eng::Node3D>("Tile");
    auto* exploder = level->add_child(std::move(roof));
    int exploded = 0;
    exploder->exploded.connect([&exploded] { ++exploded; });
    // The trigger gets no reference to the exploder here; being its child is the one link the test
    // sets up between them.
    auto* trigger = exploder->add_child(
        eng::load<eng::PackedScene>(Lvl3_RoofDestroyer::SCENE_PATH)->instantiate_as<Lvl3_RoofDestroyer>());
    tree.step_frames(5);
    EXPECT_EQ(exploded, 0);
    trigger->screen_entered.emit();
    tree.step_frames(5);
    EXPECT_TRUE(display.effects.empty());  // the lead-in is still running
    tree.step_frames(20);
    EXPECT_EQ(exploded, 1);
    ASSERT_EQ(display.effects.size(), 1u);
    EXPECT_EQ(display.effects[0], ScreenEffect::ShortFlash);
    // A second sight gets 30 frames, more than the 25 in which the first one had exploded, so a
    // repeated burst would show in the count.
    trigger->screen_entered.emit();
    tree.step_frames(30);
    EXPECT_EQ(exploded, 1);
}

}  // namespace
