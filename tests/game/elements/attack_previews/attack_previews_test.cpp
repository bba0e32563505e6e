/*
 * Steps attack warnings through simulated frames and checks what they show, which sounds they post
 * and when they leave the tree. Nodes are placed in the world that RoadWorld supplies, time moves
 * through step and step_seconds, and state is read back between those calls. Warnings that end by
 * themselves are held through eng::Weak, so their end can be observed without touching a dead
 * node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/attack_previews/attack_preview.h"
#include "game/elements/attack_previews/out_of_screen_warning_origin.h"
#include "game/elements/attack_previews/screen_attack_preview.h"
#include "game/elements/attack_previews/vfx_warning.h"
#include "tests/game/elements/enemy/road_world.h"
#include "tests/support/sound_posts.h"

namespace {

// Seconds in one frame at 60 frames a second; the frame-by-frame loop adds it once per step(1).
constexpr double FRAME = 1.0 / 60.0;
// The camera looks straight down at the origin: -Z is up the screen, -X left.
const eng::Vector3 ABOVE_TOP(0.0f, 0.0f, -40.0f);
const eng::Vector3 BEYOND_LEFT(-40.0f, 0.0f, 0.0f);
const eng::Vector3 BELOW_BOTTOM(0.0f, 0.0f, 40.0f);

struct PreviewTest : testing::Test, RoadWorld {};

TEST_F(PreviewTest, WarningFadesTheBorderInAndLeavesItFaint) {
    auto* preview = place<Attack_Preview>(Attack_Preview::SCENE_PATH);
    step(1);
    EXPECT_EQ(preview->get_border_opacity(), 0.0f);
    preview->warn(1.0f);
    step_seconds(0.25);
    EXPECT_NEAR(preview->get_percentage(), 1.0f, 0.01f);
    EXPECT_GT(preview->get_expander_opacity(), 0.0f);
    // Together with the 0.25 s above this reads the border about 1.1 s after warn(1.0f), just past
    // the warning's own second, when the opacity has settled.
    step_seconds(0.85 + FRAME);
    EXPECT_NEAR(preview->get_border_opacity(), 0.135f, 0.002f);
    step_seconds(2.0);
    EXPECT_NEAR(preview->get_border_opacity(), 0.135f, 0.002f) << "it stays until its owner frees it";
}

TEST_F(PreviewTest, CloseOfLessThanAThirdShowsNothing) {
    auto* preview = place<Attack_Preview>(Attack_Preview::SCENE_PATH);
    step(1);
    preview->set_preview_closeness(0.34f);
    step(10);
    EXPECT_EQ(preview->get_border_opacity(), 0.0f);
    EXPECT_EQ(preview->get_expander_opacity(), 0.0f);
}

TEST_F(PreviewTest, ScreenAimChargesWhileItsProgressIsInsideAndStopsAtTheEnd) {
    SoundPosts sounds(tree, "SFX_Enemy");
    auto* aim = place<ScreenAttackPreview>(ScreenAttackPreview::SCENE_PATH);
    step(1);
    EXPECT_FALSE(aim->get_aim()->is_visible());
    aim->set_closed(0.5f);
    // Repeating the same progress must not start the charge again: the exact list below leaves
    // room for a single play post.
    aim->set_closed(0.5f);
    EXPECT_TRUE(aim->get_aim()->is_visible());
    EXPECT_EQ(sounds.posts(), (std::vector<std::string>{"PLAY_ENEMY_SCREEN_ATTACK_CHARGING on SFX"}));
    // Progress 1.0 counts as the end, so the aim hides and the charging sound is stopped.
    aim->set_closed(1.0f);
    EXPECT_FALSE(aim->get_aim()->is_visible());
    EXPECT_EQ(sounds.posts().back(), "STOP_ENEMY_SCREEN_ATTACK_CHARGING on SFX");
    // Brings the aim back into a charge so there is something to interrupt. Clearing afterwards
    // drops the posts of this restart, and the next list must hold the interrupt sound alone.
    aim->set_closed(0.3f);
    sounds.clear();
    aim->interrupt();
    aim->set_closed(0.0f);
    EXPECT_TRUE(aim->get_aim()->is_visible()) << "ignored while interrupting";
    EXPECT_EQ(sounds.posts(), (std::vector<std::string>{"PLAY_ENEMY_SCREEN_ATTACK_INTERRUPT on SFX"}));
    // The aim hides before the interruption is over: it is gone by 1.1 s, while is_interrupting is
    // checked at 1.6 s.
    step_seconds(1.1);
    EXPECT_FALSE(aim->get_aim()->is_visible());
    step_seconds(0.5);
    EXPECT_FALSE(aim->is_interrupting());
}

// Its sound node leaves the tree before it does: the charge ends with that node, and nothing is posted.
TEST_F(PreviewTest, AnAimFreedWhileChargingLeavesWithoutASound) {
    SoundPosts sounds(tree, "SFX_Enemy");
    auto* aim = place<ScreenAttackPreview>(ScreenAttackPreview::SCENE_PATH);
    step(1);
    aim->set_closed(0.5f);
    // Drops the play post of the charge, so that any post left at the end was caused by the
    // freeing.
    sounds.clear();
    aim->queue_free();
    step(1);
    EXPECT_TRUE(sounds.posts().empty());
}

TEST_F(PreviewTest, SideWarningShowsOnlyForEnemiesLongOffScreenAndOnAllowedSides) {
    struct Case {
        const char* name;
        eng::Vector3 from;
        double comes_on_screen_after;  // negative: stays off
        bool warns;
        bool warning_shown;
    };
    const std::vector<Case> cases{
        {"enters within the time to appear", BELOW_BOTTOM, 2 * FRAME, false, false},
        {"below the screen", BELOW_BOTTOM, -1.0, true, true},
        {"beyond the left edge", BEYOND_LEFT, -1.0, true, true},
        {"above the top", ABOVE_TOP, -1.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* origin = level->add_new<OutOfScreenWarningOrigin>("Origin");
        origin->set_position(c.from);
        // Latches over the whole half second, because the warning may be gone again by the time
        // the loop ends.
        bool warned = false;
        for (double t = 0.0; t < 0.5; t += FRAME) {
            // With 2 * FRAME the origin moves on screen before the third step, after two steps
            // outside, which is too short for a warning to be made.
            if (c.comes_on_screen_after >= 0 && t >= c.comes_on_screen_after)
                origin->set_position(eng::Vector3());
            step(1);
            warned = warned || origin->get_vfx();
        }
        EXPECT_EQ(warned, c.warns);
        if (c.warns) {
            // Above the top a warning object exists but the origin stays invisible, so having a
            // warning and showing it are checked separately.
            EXPECT_EQ(origin->is_visible(), c.warning_shown);
            // Toward the left edge: a hidden warning stays hidden.
            origin->set_position(BEYOND_LEFT);
            step(2);
            EXPECT_EQ(origin->is_visible(), c.warning_shown);
        }
        // The step lets the queued deletion happen, so the next case starts without this origin.
        origin->queue_free();
        step(1);
    }
}

TEST_F(PreviewTest, ReleasedWarningEndsByItselfUnderTheElements) {
    auto* origin = level->add_new<OutOfScreenWarningOrigin>("Origin");
    origin->set_position(BELOW_BOTTOM);
    step_seconds(0.2);
    const eng::Weak<eng::Node3D> warning = origin->get_vfx();
    ASSERT_TRUE(warning.get());
    origin->set_position(eng::Vector3());
    step(3);
    EXPECT_TRUE(origin->is_already_on_screen());
    EXPECT_EQ(origin->get_vfx(), nullptr);
    ASSERT_TRUE(warning.get());
    // The released warning hangs under the elements node instead of its origin and plays to its
    // end there.
    EXPECT_EQ(warning.get()->get_parent()->get_name(), "elements");
    step_seconds(3.0 + 1.5);
    EXPECT_EQ(warning.get(), nullptr);
}

TEST_F(PreviewTest, WarningThatNeverTimesOutEndsOnlyAfterItIsSwitchedOff) {
    auto made =
        eng::load<eng::PackedScene>(OutOfScreenWarningOrigin::VFX_SCENE_PATH)->instantiate_as<VFX_Warning>();
    // Zero switches the timeout off. It is set before the node enters the tree, so the warning
    // never runs with another value.
    made->time_to_finish = 0.0;
    const eng::Weak<VFX_Warning> warning = level->add_child(std::move(made));
    step_seconds(5.0);
    ASSERT_TRUE(warning.get());
    warning.get()->finish();
    // The ending takes about a second: the warning still exists 0.9 s after finish() and is gone
    // by 1.1 s.
    step_seconds(0.9);
    EXPECT_TRUE(warning.get());
    step_seconds(0.2);
    EXPECT_FALSE(warning.get());
}

}  // namespace
