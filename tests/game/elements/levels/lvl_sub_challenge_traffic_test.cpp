/*
 * Runs the traffic challenge in a test world and checks where its cars appear, whether the street
 * spans the screen, and how a run is won or lost. The fixture supplies the world, a player and the
 * challenge controller; a test then picks a style with make(), and for a full run calls
 * play_level(), steps time and pushes touches. Results are read back from the "cars" group, the
 * stage's street piece, the player's touches and the controller's panels. The waits are part of
 * each script, because a touch or a panel comes too early if time has not been stepped first.
 */
#include "game/elements/levels/lvl_sub_challenge_traffic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/levels/level_structure/game_pack.h"
#include "game/elements/player/player.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/challenge/challenge_controller.h"
#include "game/systems/challenge/challenge_panel_victory.h"
#include "game/systems/challenge/challenge_text_pop.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/stage/level_stage_piece.h"
#include "game/tests/test_scene_level.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

using Style = LevelChallengeTraffic::Style;

// The order of the members matters: player and controller are built by adding scenes to world, so
// world has to be declared above them. The level itself stays null until a test calls make().
struct TrafficTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    Player* player = player_with_fingers();
    ChallengeController* controller = world.tree.get_root()->add_child(
        eng::load<eng::PackedScene>(ChallengeController::SCENE_PATH)->instantiate_as<ChallengeController>());
    LevelChallengeTraffic* traffic = nullptr;

    // The world's player, as its scene makes it, so that touches get their finger bodies.
    Player* player_with_fingers() {
        world.level->find_child_of_type<Player>()->queue_free();
        return world.level->add_child(
            eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    }
    // A camera high enough that the prizes at the bottom of the grid are on the screen.
    void see_the_prizes() {
        world.cam->find_child_of_type<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 34, 6),
                                                                              eng::Vector3());
    }
    // Replaces the traffic pointer but does not free the level it pointed to, so a test that calls
    // this in a loop has to free the old one itself. The single frame lets the new level start up
    // before the test uses it.
    void make(Style style) {
        traffic = world.tree.get_root()->add_child(
            eng::load<eng::PackedScene>(style == Style::Easy ? LevelChallengeTraffic::SCENE_PATH
                                                             : LevelChallengeTraffic::CRAZY_SCENE_PATH)
                ->instantiate_as<LevelChallengeTraffic>());
        world.tree.step_frames(1);
    }
    // The cars' columns and rows on the stage grid as seen from the camera, in the order they came.
    std::vector<eng::Vector2> cars() {
        std::vector<eng::Vector2> cells;
        for (eng::Node* node : world.group("cars")) {
            const eng::Vector3 from_camera =
                static_cast<eng::Node3D*>(node)->get_global_position() - world.cam->get_pos();
            // The half unit turns a world offset into a row number: a car 0.5 in front of the
            // camera has z = -0.5 and counts as row -1.
            cells.emplace_back(from_camera.x, from_camera.z - 0.5f);
        }
        return cells;
    }
    void finger_down() {
        world.tree.push_input(
            eng::InputEventScreenTouch(0, test_scenes::screen_of(world.cam->get_pos()), true));
        // Two frames pass so that the touch has been handled before the caller goes on.
        world.tree.step_frames(2);
    }
};

TEST_F(TrafficTest, CarsComeThreeColumnsOnAtFirstThenTwo) {
    make(Style::Easy);
    traffic->make_car();
    traffic->make_car();
    // Resets the count of cars but not the column: the car before it stood in 0, and the next one
    // still goes on to 3.
    traffic->reset_car_counter();
    for (int i = 0; i < 9; ++i) traffic->make_car();
    // The columns run from -4 to 3 and wrap by 8. With steps of three, 3 + 3 = 6 becomes -2, and 1
    // + 3 = 4 becomes -4. The sixth car after the reset is the first to step by two: -1 to 1, then
    // 3, then 5, which becomes -3.
    const std::vector<float> lanes{-3, 0, 3, -2, 1, -4, -1, 1, 3, -3, -1};
    const std::vector<eng::Vector2> made = cars();
    ASSERT_EQ(made.size(), lanes.size());
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        EXPECT_NEAR(made[i].x, lanes[i], 1e-4) << i;
        EXPECT_NEAR(made[i].y, -1.0f, 1e-4) << i;
    }
}

TEST_F(TrafficTest, TheLastCarsComeInMirroredPairs) {
    struct Case {
        Style style;
        std::vector<eng::Vector2> cells;
    };
    // Neighbouring cells form one pair made by one make_last_cars() call. The second car has the
    // opposite column and stands four rows further on: {-5, -1} goes with {5, -5}.
    const Case cases[] = {
        {Style::Easy, {{-5, -1}, {5, -5}, {1, -1}, {-1, -5}, {-3, -1}, {3, -5}}},
        {Style::Crazy, {{5, -1}, {-5, -5}, {-3, -1}, {3, -5}}},
    };
    for (const Case& c : cases) {
        make(c.style);
        // A car that is already there would be counted by cars() too, so the group is emptied, and
        // a frame passes, before the last cars are made.
        world.objs->free_group_elements("cars");
        world.tree.step_frames(1);
        for (float column : LevelChallengeTraffic::get_last_car_columns(c.style))
            traffic->make_last_cars(column);
        const std::vector<eng::Vector2> made = cars();
        ASSERT_EQ(made.size(), c.cells.size());
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_TRUE(made[i].is_equal_approx(c.cells[i])) << int(c.style) << " car " << i;
        traffic->queue_free();
    }
}

TEST_F(TrafficTest, TheStreetLiesUnderTheWholeScreenOnEitherSide) {
    // Uses the game's own camera constants, because the width of ground that the screen covers
    // depends on the camera's height and tilt.
    world.cam->find_child_of_type<eng::Camera3D>()->look_at_from_position(
        eng::Vector3(0.0f, game_pack::CAMERA_HEIGHT, game_pack::CAMERA_BACK),
        eng::Vector3(0.0f, 0.0f, game_pack::CAMERA_LOOK_AHEAD));
    const eng::Vector2i size = world.tree.get_root()->get_size();
    const eng::Vector2 screen(float(size.x), float(size.y));
    for (const Style style : {Style::Easy, Style::Crazy}) {
        make(style);
        traffic->play_level();
        world.step_seconds(3.0);  // the camera has gone to its side of the street
        const LevelStagePiece* street = world.stage->get_reference_piece();
        ASSERT_NE(street, nullptr);
        const float left = street->pivot_left.get()->get_global_position().x;
        const float right = street->pivot_right.get()->get_global_position().x;
        // These are fractions of the screen size: side 0 and 1 are its two vertical edges, and
        // height 0.5 and 1 are the middle and the far end of its y range. So (0, 0.5) is the
        // middle of one side edge.
        for (const float height : {0.5f, 1.0f})
            for (const float side : {0.0f, 1.0f}) {
                // Projects the screen point onto the ground at height zero, where its x can be
                // compared with the street's two pivots.
                const float x = world.cam->cast_point_to_zero_height(screen * eng::Vector2(side, height)).x;
                EXPECT_GT(x, left) << int(style) << " " << side << " " << height;
                EXPECT_LT(x, right) << int(style) << " " << side << " " << height;
            }
        traffic->queue_free();
        world.tree.step_frames(1);
    }
}

TEST_F(TrafficTest, AFingerKeptDownUntilTheCarsAreGoneWinsAPrize) {
    world.tree.get_root()->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    see_the_prizes();
    make(Style::Easy);
    traffic->play_level();
    player->immunity_count = 1e9;  // the cars drive through the finger
    world.step_seconds(8.0);
    // Lifting before the semaphore is armed only starts the arming again.
    finger_down();
    // Too short to arm the semaphore. The second touch, held for 1.4 seconds and then through the
    // drive, is the one that counts.
    world.step_seconds(0.6);
    world.tree.push_input(eng::InputEventScreenTouch(0, eng::Vector2(), false));
    world.tree.step_frames(2);
    finger_down();
    world.step_seconds(1.4);
    world.step_seconds(40.0);
    ChallengePanelVictory* victory = controller->_panel_victory.get();
    ASSERT_EQ(victory->get_state(), ChallengePanel::State::Shown);
    const std::vector<GenericAltar*> altars = victory->get_altars();
    ASSERT_EQ(altars.size(), 3u);
    // Emits the signal that a completed hold would give, so no second finger has to be simulated
    // on the altar.
    dynamic_cast<Holdable*>(altars[0]->get_obj())->button_hold_finished.emit();
    world.step_seconds(1.5);
    EXPECT_TRUE(traffic->is_level_finished());
}

TEST_F(TrafficTest, AHitOnTheOnlyFingerFailsTheChallenge) {
    world.tree.get_root()->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    make(Style::Crazy);
    traffic->play_level();
    world.step_seconds(9.0);
    finger_down();
    world.step_seconds(1.5);
    ASSERT_EQ(player->currentTouches.size(), 1u);
    // Takes away any immunity left on the player, so that the first car to reach the finger counts
    // as a hit.
    player->immunity_count = 0.0;
    // Crazy cars steer into the finger.
    for (int i = 0; i < 60 * 20 && !player->currentTouches.empty(); ++i) world.tree.step_frames(1);
    EXPECT_TRUE(player->currentTouches.empty());
    world.step_seconds(2.5);
    ChallengeTextPop* pop = controller->_text_pop.get();
    // The label holds the translation key itself, so the check does not depend on a language.
    EXPECT_EQ(pop->text_label.get()->get_text(), "menu_challenge_fail_title");
    world.step_seconds(1.0);
    EXPECT_TRUE(traffic->is_level_finished());
}

}  // namespace
