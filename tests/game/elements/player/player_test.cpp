/*
 * Finger input is followed from event to token, signal and removal. `PlayerTest` pushes raw screen
 * events through the scene tree, turning world points into screen points with the camera rig, and
 * counts signals itself; `PlayerTouchTest` works in world positions through the `PlayerWorld`
 * helpers and compares whole signal sequences from `trace`. Presses and releases act at once,
 * whereas a drag moves its token only in the next physics frame. Removing touches without a lift
 * ends their tokens but emits no release.
 */
#include "game/elements/player/player.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"
#include "tests/support/player_world.h"

namespace {

struct PlayerTest : testing::Test {
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;
    LevelCameraController* rig = add_camera_rig(tree.get_root(), eng::Vector3(0, 10, 0.001f));
    Player* player = nullptr;
    int released_all = 0;
    std::vector<eng::Vector3> moves;

    PlayerTest() {
        // The source is global and reads this fixture's counter, so time stands still unless a
        // test changes `now_usec`. It is set before the player is made.
        eng::Time::set_ticks_source([this] { return now_usec; });
        player = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
        player->just_released_all.connect([this] { ++released_all; });
        player->just_moved_any_physics_process.connect([this](eng::Vector3 m) { moves.push_back(m); });
    }
    // The lambda holds `this`; left in place, it would read a destroyed fixture in the next test.
    ~PlayerTest() override { eng::Time::set_ticks_source({}); }

    void touch(int index, eng::Vector2 at, bool pressed) {
        tree.push_input(eng::InputEventScreenTouch(index, at, pressed));
    }
    void drag(int index, eng::Vector2 at) {
        tree.push_input(eng::InputEventScreenDrag(index, at, eng::Vector2()));
    }
    // Tests think in world positions; this gives the screen point that the player's ray turns back
    // into the same spot.
    eng::Vector2 screen_of(eng::Vector3 world) const { return rig->world_to_viewport_position(world); }
    // The index is a place in the list of touches, not a finger number, and places close up when a
    // finger leaves.
    PlayerToken* token(std::size_t i) const { return player->currentTouches[i]->instance.get(); }
};

TEST_F(PlayerTest, APressMakesATokenWhereTheTouchMeetsTheGroundAndTheNextPhysicsFrameFollowsADrag) {
    LogCapture log;
    touch(0, screen_of(eng::Vector3(1, 0, 2)), true);
    ASSERT_EQ(player->currentTouches.size(), 1u);
    EXPECT_TRUE(token(0)->get_global_position().is_equal_approx(eng::Vector3(1, 0, 2)));
    EXPECT_EQ(token(0)->get_parent(), player);
    drag(0, screen_of(eng::Vector3(-1, 0, 2)));
    // The drag has only been noted so far, and the token has not moved.
    EXPECT_TRUE(token(0)->get_global_position().is_equal_approx(eng::Vector3(1, 0, 2)));
    tree.step_frames(1);
    EXPECT_TRUE(token(0)->get_global_position().is_equal_approx(eng::Vector3(-1, 0, 2)));
    ASSERT_EQ(moves.size(), 1u);
    // The signal carries the movement and not the position: from x = 1 to x = -1 is -2.
    EXPECT_TRUE(moves[0].is_equal_approx(eng::Vector3(-2, 0, 0)));
    tree.step_frames(1);
    // A frame without a new drag emits no movement.
    EXPECT_EQ(moves.size(), 1u);
}

TEST_F(PlayerTest, ATouchPressedDraggedAndReleasedInOneFrameEndsItsToken) {
    LogCapture log;
    touch(0, screen_of(eng::Vector3(0, 0, 1)), true);
    // Held weakly because the token frees itself some frames after it has ended.
    eng::Weak<PlayerToken> made = token(0);
    drag(0, screen_of(eng::Vector3(1, 0, 1)));
    touch(0, screen_of(eng::Vector3(1, 0, 1)), false);
    EXPECT_TRUE(player->currentTouches.empty());
    EXPECT_EQ(released_all, 1);
    EXPECT_TRUE(player->lastValidTouch->leftInLifetime);
    // The token leaves the game at once, while its node lives on for the fade.
    EXPECT_FALSE(made->is_in_game());
    // An ended body fades for 0.1 s before it frees itself.
    tree.step_frames(3);
    EXPECT_NE(made.get(), nullptr);
    tree.step_frames(5);
    EXPECT_EQ(made.get(), nullptr);
}

TEST_F(PlayerTest, OnlyTheLastFingerUpReleasesAll) {
    LogCapture log;
    touch(0, screen_of(eng::Vector3(0, 0, 1)), true);
    touch(1, screen_of(eng::Vector3(2, 0, 1)), true);
    touch(0, screen_of(eng::Vector3(0, 0, 1)), false);
    EXPECT_EQ(released_all, 0);
    // Finger 1 has moved up to place 0 after finger 0 left.
    EXPECT_EQ(player->currentTouches[0]->touchIndex, 1);
    touch(1, screen_of(eng::Vector3(2, 0, 1)), false);
    EXPECT_EQ(released_all, 1);
    const auto errors = eng::Log::error_count();
    // Finger 1 is already gone, so this second release finds no touch and logs one error.
    touch(1, screen_of(eng::Vector3(2, 0, 1)), false);
    EXPECT_EQ(eng::Log::error_count(), errors + 1);
}

TEST_F(PlayerTest, RemovingAllTouchesEndsEveryTokenWithoutReleasing) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) touch(i, screen_of(eng::Vector3(float(i), 0, 0)), true);
    std::vector<eng::Weak<PlayerToken>> tokens = {token(0), token(1), token(2)};
    player->remove_all_touches();
    EXPECT_TRUE(player->currentTouches.empty());
    EXPECT_EQ(player->lastValidTouch->touchIndex, 2);
    // Removal is not a release, so the listener for the last finger up is not called.
    EXPECT_EQ(released_all, 0);
    for (const auto& t : tokens) EXPECT_FALSE(t->is_in_game());
}

TEST_F(PlayerTest, TheClosestPositionIsTheNearestFingerOrTheLastOneOrTheDefault) {
    LogCapture log;
    const eng::Vector3 fallback(7, 7, 7);
    // There has been no touch yet, so even with the last position allowed only the default is
    // left.
    EXPECT_EQ(Player::get_closest_position(eng::Vector3(), true, fallback), fallback);
    touch(0, screen_of(eng::Vector3(3, 0, 0)), true);
    touch(1, screen_of(eng::Vector3(-1, 0, 0)), true);
    // Height counts in the distance but does not change the choice: about 5.1 to the finger at x =
    // -1 against 5.8 to the one at x = 3.
    EXPECT_TRUE(Player::get_closest_position(eng::Vector3(0, 5, 0)).is_equal_approx(eng::Vector3(-1, 0, 0)));
    player->remove_all_touches();
    // With the second argument false the last finger is ignored and the default returned.
    EXPECT_EQ(Player::get_closest_position(eng::Vector3(), false, fallback), fallback);
    // The last position is kept relative to the camera: the finger ended at x = -1, and moving the
    // rig by 1 brings the answer to x = 0.
    rig->set_position(eng::Vector3(1, 0, 0));
    EXPECT_TRUE(
        Player::get_closest_position(eng::Vector3(), true, fallback).is_equal_approx(eng::Vector3(0, 0, 0)));
}

TEST_F(PlayerTest, TouchesKnowTheirTokenAndTheirAge) {
    LogCapture log;
    touch(0, screen_of(eng::Vector3()), true);
    const Player::Touch touch0 = player->currentTouches[0];
    EXPECT_EQ(player->find_touch_data_from_token(token(0)), touch0);
    EXPECT_EQ(player->find_touch_data_from_token(nullptr), nullptr);
    // Exactly 150 ms still counts as a downward touch; one millisecond more does not.
    now_usec += 150'000;
    EXPECT_TRUE(touch0->is_downwards());
    now_usec += 1'000;
    EXPECT_FALSE(touch0->is_downwards());
    // Back to an age that passed before, so that only the flag can make the next check fail.
    now_usec -= 1'000;
    touch0->pressedInLifetime = true;
    EXPECT_FALSE(touch0->is_downwards());
}

TEST_F(PlayerTest, WithoutALevelCameraATouchWarnsAndMakesNoToken) {
    rig->queue_free();
    // The camera is really gone only after this frame. The capture starts later, so it holds just
    // the lines the touch causes.
    tree.step_frames(1);
    LogCapture log;
    touch(0, eng::Vector2(10, 10), true);
    EXPECT_TRUE(player->currentTouches.empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(PlayerTest, AScoringHitIsAnnouncedTwice) {
    std::vector<std::string> heard;
    auto hit = std::make_shared<Health::DamageData>(2.0f, nullptr, true);
    player->did_damage.connect([&](const std::shared_ptr<Health::DamageData>& d) {
        // The comparison is by pointer: listeners must get the very object that was passed in.
        heard.push_back(d == hit ? "did_damage" : "other");
    });
    player->did_any_damage.connect([&] { heard.push_back("did_any_damage"); });
    player->just_did_damage(hit, 5.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"did_damage", "did_any_damage"}));
}

struct PlayerTouchTest : testing::Test, PlayerWorld {};

TEST_F(PlayerTouchTest, TouchScriptsEmitTheirSignalsInOrder) {
    // Each row plays a script and lists every signal it should cause, in order. The scripts are
    // lambdas without captures, as a plain function pointer requires, so the world is handed to
    // them as a parameter.
    const struct {
        const char* name;
        void (*play)(FingerWorld&);
        Lines expected;
    } scripts[] = {
        {"press and release in one frame",
         [](FingerWorld& w) {
             // The clock does not move between press and lift, so this is a tap, and it fails
             // because no tap weapon is equipped.
             w.press(0, eng::Vector3());
             w.lift(0);
         },
         {"just_holded 0", "just_holded_any", "just_holded_all", "just_released 0", "just_released_any",
          "just_released_all", "try_tap", "failed_tap", "just_released_after"}},
        {"two fingers, the first lifted first",
         [](FingerWorld& w) {
             w.press(0, eng::Vector3());
             w.press(1, eng::Vector3(2, 0, 0));
             w.step();
             // Half a second is past the 150 ms tap time, so neither lift tries a tap. The `_all`
             // signals come only with the first finger down and the last one up.
             w.advance_msec(500);
             w.lift(0);
             w.lift(1);
         },
         {"just_holded 0", "just_holded_any", "just_holded_all", "just_holded 1", "just_holded_any",
          "just_released 0", "just_released_any", "just_released_after", "just_released 1",
          "just_released_any", "just_released_all", "just_released_after"}},
        {"a finger that pressed never taps",
         [](FingerWorld& w) {
             w.press(0, eng::Vector3());
             // A touch that has pressed something is no tap however short it is, so `try_tap` is
             // missing from the expected lines.
             w.touch()->pressedInLifetime = true;
             w.lift(0);
         },
         {"just_holded 0", "just_holded_any", "just_holded_all", "just_released 0", "just_released_any",
          "just_released_all", "just_released_after"}},
        {"three fingers removed at once",
         [](FingerWorld& w) {
             for (int i = 0; i < 3; ++i) w.press(i, eng::Vector3(float(i), 0, 0));
             // The expected lines end with the presses, since removal emits no release signal.
             w.player->remove_all_touches();
         },
         {"just_holded 0", "just_holded_any", "just_holded_all", "just_holded 1", "just_holded_any",
          "just_holded 2", "just_holded_any"}},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.name);
        trace.lines.clear();
        script.play(*this);
        EXPECT_EQ(trace.lines, script.expected);
        EXPECT_TRUE(player->currentTouches.empty());
    }
    // Left over from the last script, where finger 2 was the last to be removed.
    EXPECT_EQ(player->lastValidTouch->touchIndex, 2);
}

TEST_F(PlayerTouchTest, LockedTouchesIgnoreInputUntilUnlockedAndTheLiftOfAnUnknownFingerErrs) {
    press(0, eng::Vector3());
    // Locking also drops the fingers that are down, not just later input.
    player->lock_touches();
    EXPECT_TRUE(player->currentTouches.empty());
    press(1, eng::Vector3());
    lift(1);
    EXPECT_TRUE(player->currentTouches.empty());
    player->unlock_touches();
    // Finger 0 was dropped by the lock, and a drag does not bring it back: only a new press makes
    // a touch.
    drag(0, eng::Vector3(1, 0, 0));
    EXPECT_TRUE(player->currentTouches.empty());
    // Cleared so that the single problem counted below is the one from the lift.
    log.problems.clear();
    lift(0);
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(log.problems[0], "[PLAYER] REMOVE TOUCH (BUT TOUCH NOT FOUND 0 in 0)");
    EXPECT_EQ(trace.only({"just_released"}), Lines{});
}

TEST_F(PlayerTouchTest, AReleaseHandlerThatLocksTouchesLeavesTheOtherFingersRemovedOnce) {
    press(0, eng::Vector3());
    press(1, eng::Vector3(1, 0, 0));
    press(2, eng::Vector3(2, 0, 0));
    // The lock removes the other fingers while the lift of finger 1 is still being handled, so the
    // list changes in the middle of a release.
    player->just_released.connect([this](const Player::Touch&) { player->lock_touches(); });
    lift(1);
    EXPECT_TRUE(player->currentTouches.empty());
    // The two fingers dropped by the lock add no closing signal of their own.
    EXPECT_EQ(trace.only({"just_released_after"}), Lines{"just_released_after"});
    EXPECT_EQ(player->lastValidTouch->touchIndex, 2);
}

TEST_F(PlayerTouchTest, TheClosestDirectionIsFlatAndTheMeanPositionIsZeroWithoutFingers) {
    // With no finger down the answer is a fixed direction along z.
    EXPECT_EQ(Player::get_closest_direction(eng::Vector3(1, 5, 1)), eng::Vector3(0, 0, 1));
    EXPECT_EQ(Player::get_medium_position(), eng::Vector3());
    press(0, eng::Vector3(4, 0, 5));
    press(1, eng::Vector3(-2, 0, 9));
    // The finger at (4, 0, 5) is the nearer one. The result is the offset to it with the height
    // dropped, and it is not normalised: (3, 0, 4) has length 5.
    EXPECT_TRUE(Player::get_closest_direction(eng::Vector3(1, 5, 1)).is_equal_approx(eng::Vector3(3, 0, 4)));
    // The mean of both fingers: (4 - 2) / 2 = 1 and (5 + 9) / 2 = 7.
    EXPECT_TRUE(Player::get_medium_position().is_equal_approx(eng::Vector3(1, 0, 7)));
}

TEST_F(PlayerTouchTest, AFingerGoesHalfAUnitBeyondTheNearestSurfaceOfTheCastElseToTheGround) {
    auto add_slab = [this](const char* name, float top) {
        auto* slab = tree.get_root()->add_new<eng::StaticBody3D>(name);
        // Layers are numbered from 1 and mask bits from 0, hence the shift by one less.
        slab->set_collision_layer(1u << (PlayerToken::TERRAIN_LAYER - 1));
        // The box is one unit high, so its centre lies half a unit below the wanted top.
        slab->set_position(eng::Vector3(0, top - 0.5f, 0));
        slab->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(2, 1, 2)));
    };
    add_slab("low", 1.0f);
    add_slab("high", 2.0f);
    // A frame passes before the press so that the cast finds the new bodies.
    step();
    press(0, eng::Vector3());
    // From above, the cast meets the upper slab first, at height 2, and half a unit further is
    // 1.5; the lower slab would give 0.5.
    EXPECT_NEAR(token()->get_global_position().y, 1.5f, 0.01f);
    // The slabs reach only one unit from the centre, so at x = 5 there is nothing but the ground.
    press(1, eng::Vector3(5, 0, 0));
    EXPECT_NEAR(token(1)->get_global_position().y, 0.0f, 0.01f);
}

TEST_F(PlayerTouchTest, ARayThatMissesTheGroundEndsAHundredUnitsOut) {
    eng::Camera3D* camera = LevelCameraController::main_camera.get();
    // The camera looks up, away from the ground. The small z offset keeps the view from being
    // exactly parallel to the vertical axis.
    camera->look_at_from_position(eng::Vector3(0, 10, 0), eng::Vector3(0, 20, 0.01f));
    const eng::Vector2 centre = tree.get_root()->get_visible_rect().get_center();
    const std::optional<eng::Vector3> world = player->get_ground_plane_position(centre);
    ASSERT_TRUE(world);
    // The ray starts at height 10 and runs 100 units almost straight up; a miss still yields a
    // position and not an empty result.
    EXPECT_NEAR(world->y, 110.0f, 0.1f);
}

}  // namespace
