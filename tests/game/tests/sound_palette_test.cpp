/*
 * Plays the sound palette scene by touch alone and judges it by the calls that reach the recording
 * sound back-end. A drag over the effects slider checks the volume and how often its sound
 * repeats, then taps on three buttons check the laser and destroy posts. The record is cleared
 * before each of these parts, so the counts of one never include the posts of the other.
 */
#include "game/tests/sound_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/h_slider.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

int count_starting(const std::vector<std::string>& calls, const std::string& prefix) {
    return int(std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.starts_with(prefix); }));
}

// Presses and lifts finger 0 at the control's centre with no frame in between; the caller steps
// the tree when it wants frames to pass between taps.
void tap(eng::SceneTree& tree, const eng::Control& control) {
    const eng::Vector2 at = control.get_global_rect().get_center();
    tree.push_input(eng::InputEventScreenTouch(0, at, true));
    tree.push_input(eng::InputEventScreenTouch(0, at, false));
}

// Takes the first button whose text matches exactly, or null when none does.
eng::Button* button(eng::SceneTree& tree, const std::string& text) {
    for (eng::Button* b : tree.get_current_scene()->find_children_of_type<eng::Button>())
        if (b->get_text() == text) return b;
    return nullptr;
}

TEST(SoundPaletteScene, PlaysWithAFingerWithoutAnError) {
    LogCapture log;
    AudioWorld world;
    // The counter is global and may already be above zero, so the end of the test compares against
    // this value; taken before the scene loads, it covers loading errors too.
    const auto errors = eng::Log::error_count();
    world.tree.change_scene(eng::load<eng::PackedScene>(SoundPaletteScene::SCENE_PATH)->instantiate());
    world.start();
    EXPECT_TRUE(Menu::instance.get()->is_visible()) << "the scene shows the menu's volume section";
    world.record().clear();

    // A drag across the effects slider sets it, logs its lines and sounds at most every 50 ms.
    eng::HSlider* sfx =
        Menu::instance.get()->get_aggregator({"General", "Volume"})->find_child_of_type<eng::HSlider>();
    ASSERT_NE(sfx, nullptr);
    const eng::Rect2 rect = sfx->get_global_rect();
    const float y = rect.get_center().y;
    world.tree.push_input(eng::InputEventScreenTouch(0, {rect.position.x + rect.size.x - 1, y}, true));
    // Ten moves of 5% of the width go from 95% down to 50%, with 20 ms after each.
    for (int i = 1; i <= 10; ++i) {
        world.tree.push_input(eng::InputEventScreenDrag(
            0, {rect.position.x + rect.size.x * (1 - i * 0.05f), y}, {-rect.size.x * 0.05f, 0}));
        world.advance_msec(20);
        world.tree.step_frames(1);
    }
    world.tree.push_input(eng::InputEventScreenTouch(0, {rect.position.x + rect.size.x * 0.5f, y}, false));
    EXPECT_LT(world.audio->get_volume_sfx(), 100);
    const int sounds = count_starting(world.record().calls(), "post PLAY_UI_SLIDER_CHANGED");
    // Moves come at 0, 20 and so on up to 180 ms, so sounds at least 50 ms apart fit at best at 0,
    // 60, 120 and 180: four.
    EXPECT_GE(sounds, 2);
    EXPECT_LE(sounds, 4) << "200 ms of dragging sounds at most once per 50 ms";

    world.record().clear();
    tap(world.tree, *button(world.tree, "Start loop"));
    tap(world.tree, *button(world.tree, "Three at once"));
    world.tree.step_frames(1);
    tap(world.tree, *button(world.tree, "Stop loop"));
    world.tree.step_frames(1);
    const std::vector<std::string> calls = world.record().calls();
    EXPECT_EQ(count_starting(calls, "post PLAY_ENEMY_LASER_ATTACK on Laser"), 1);
    EXPECT_EQ(count_starting(calls, "post PLAY_ENEMY_DESTROY on"), 1);
    EXPECT_EQ(count_starting(calls, "post STOP_ENEMY_LASER_ATTACK on Laser"), 1);
    // The clock stands still here, since only advance_msec moves it; the frames give late errors a
    // chance to show.
    world.tree.step_frames(300);
    EXPECT_EQ(eng::Log::error_count(), errors);
}

}  // namespace
