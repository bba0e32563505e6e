/*
 * Follows altars that walk into view, open, react to a finger on the button they carry and leave
 * again. One fixture drives them directly, telling them about screen entries and pressing buttons
 * by call; the other sends real touches through the tree with a player and a camera. A press on
 * one altar changes its neighbours too, through state that the altars share. Speeds and lifetimes
 * change over time, so the tests step frames between an event and its check.
 */
#include "game/elements/powerups/altar/altar_walk_and_open.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/pressable/holdable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/log_capture.h"
#include "tests/support/player_world.h"

namespace {

using Lines = std::vector<std::string>;
using Mode = AltarWalkAndOpen::MovementMode;

// Lives longer than the tree, whose nodes may still signal while it goes.
struct Heard {
    LogCapture log;
    Lines heard;
};

// Walking altars whose screen entries and exits the test tells them, frame by frame.
struct WalkingAltarTest : testing::Test, Heard {
    // Destroyed before the Heard base, whose log and lines the connected handlers write to.
    eng::SceneTree tree;
    TestLevelProvider level{tree.get_root()};

    WalkingAltarTest() { eng::seed(7); }

    // A walking altar carrying a hold button that completes after `loops` charge loops, as its scene would
    // have it.
    AltarWalkAndOpen* add_altar(eng::Vector3 at = {}, int loops = 100) {
        auto altar =
            eng::load<eng::PackedScene>(AltarWalkAndOpen::SCENE_PATH)->instantiate_as<AltarWalkAndOpen>();
        altar->set_position(at);
        auto button = eng::load<eng::PackedScene>(Holdable::SCENE_PATH)->instantiate_as<Holdable>();
        // A completed hold ends the button, and the altar with it. The default of 100 loops keeps
        // the shorter presses in these tests from getting that far.
        button->hold_finished_mode = Holdable::HoldFinishedMode::DESTROY;
        button->animation_loops = loops;
        // The button must not remove itself off screen, or the altar would go for lack of an
        // object and not because its time ran out.
        button->queue_free_on_exit_screen = false;
        // Added as an ordinary child before the altar enters the tree; the altar takes it up as
        // its carried object there.
        altar->add_child(std::move(button));
        return tree.get_root()->add_child(std::move(altar));
    }
    static Holdable* button_of(const AltarWalkAndOpen* altar) {
        // Null when the altar carries nothing or something that is not a Holdable.
        return dynamic_cast<Holdable*>(altar->carried_pressable.get());
    }
    void step_seconds(double seconds) { tree.step_frames(int(seconds * 60 + 0.5)); }
};

TEST_F(WalkingAltarTest, ItCarriesItsFirstOwnChildWalksTheLevelsDirectionAndOpensAfterShowing) {
    AltarWalkAndOpen* altar = add_altar();
    ASSERT_NE(button_of(altar), nullptr);
    EXPECT_EQ(button_of(altar)->get_parent(), altar->get_graphic()->get_instantiate_place());
    // Going through eng::Node makes this a run-time lookup, the way code holding just a node would
    // find the interface.
    auto* as_level_altar = dynamic_cast<LevelWalkingAltar*>(static_cast<eng::Node*>(altar));
    ASSERT_NE(as_level_altar, nullptr);
    EXPECT_NE(dynamic_cast<LevelAltar*>(static_cast<eng::Node*>(altar)), nullptr);
    EXPECT_EQ(as_level_altar->direction, eng::Vector3(0, 0, 1));
    EXPECT_EQ(altar->get_npc()->get_animation(), "walk");
    EXPECT_FLOAT_EQ(altar->get_speed(), 12.0f) << "it comes in fast";
    // Changed after the altar has entered the tree, so the new direction has to work on an altar
    // already walking. The z of 0 shows that nothing of the old one is left.
    as_level_altar->direction = eng::Vector3(-1, 0, 0);
    step_seconds(1.0);
    EXPECT_LT(altar->get_body()->get_position().x, -5.0f);
    EXPECT_FLOAT_EQ(altar->get_body()->get_position().z, 0.0f);
    // A second has passed without a screen entry: the wait before opening starts when the altar is
    // shown, not when it is made.
    EXPECT_FALSE(altar->is_open()) << "never shown";
    altar->_on_screen_entered();
    // Closed at 0.7 s and open at 0.9 s after the entry. By then the speed has also come down from
    // 12 to the walking speed of 2.5.
    step_seconds(0.7);
    EXPECT_FALSE(altar->is_open());
    step_seconds(0.2);
    EXPECT_TRUE(altar->is_open());
    EXPECT_FLOAT_EQ(altar->get_speed(), 2.5f);
    EXPECT_EQ(altar->get_graphic()->get_global_transform(), altar->get_body()->get_global_transform())
        << "the graphic follows the body";
}

TEST_F(WalkingAltarTest, PressingOneSlowsItAndSendsTheOthersOffClosedReleasingBringsItBack) {
    std::array<AltarWalkAndOpen*, 3> altars{add_altar(), add_altar(), add_altar()};
    for (AltarWalkAndOpen* altar : altars) altar->_on_screen_entered();
    step_seconds(2.0);
    // The later checks for closed altars mean something only if they were open before the press.
    for (AltarWalkAndOpen* altar : altars) ASSERT_TRUE(altar->is_open());
    auto touch = std::make_shared<Player::TouchData>();
    altars[1]->pressed.connect([this] { heard.push_back("pressed"); });
    altars[1]->released.connect([this] { heard.push_back("released"); });
    // No frame runs between this press and the checks, so the modes, the closing and the lift in
    // speed from 2.5 to 3 must happen within the call.
    button_of(altars[1])->start_pressing(touch);
    EXPECT_EQ(altars[1]->currentMode, Mode::Slow);
    EXPECT_TRUE(altars[1]->is_pressed());
    for (const int i : {0, 2}) {
        EXPECT_EQ(altars[std::size_t(i)]->currentMode, Mode::Turbo);
        EXPECT_FALSE(altars[std::size_t(i)]->is_open()) << "closed at once";
        EXPECT_FLOAT_EQ(altars[std::size_t(i)]->get_speed(), 3.0f) << "raised to the turbo floor";
    }
    // Half a second of holding, far short of the 100 loops, so the release below ends an
    // unfinished press.
    tree.step_frames(30);
    // The same touch as in the press. The released altar returns to its walking speed, while the
    // other two keep accelerating to 12 and stay in turbo.
    button_of(altars[1])->end_pressing(touch);
    EXPECT_EQ(altars[1]->currentMode, Mode::Normal);
    step_seconds(2.0);
    EXPECT_FLOAT_EQ(altars[1]->get_speed(), 2.5f);
    EXPECT_FLOAT_EQ(altars[0]->get_speed(), 12.0f);
    EXPECT_FLOAT_EQ(altars[2]->get_speed(), 12.0f);
    EXPECT_EQ(altars[0]->currentMode, Mode::Turbo) << "the others stay away";
    EXPECT_EQ(heard, (Lines{"pressed", "released"}));
}

TEST_F(WalkingAltarTest, APressSlowsItDownToTheSlowSpeed) {
    AltarWalkAndOpen* altar = add_altar();
    altar->_on_screen_entered();
    step_seconds(2.0);
    button_of(altar)->start_pressing(std::make_shared<Player::TouchData>());
    EXPECT_TRUE(altar->get_graphic()->is_open());
    // The slow speed is reached gradually, so it is read a second after the press and not right
    // away.
    step_seconds(1.0);
    EXPECT_FLOAT_EQ(altar->get_speed(), 0.75f);
}

TEST_F(WalkingAltarTest, OffScreenItFreesItselfOnceItsBudgetIsSpent) {
    // This altar never enters the screen, so it has the longer budget of 10 s, running alongside
    // the other one.
    eng::Weak<AltarWalkAndOpen> never_shown = add_altar();
    eng::Weak<AltarWalkAndOpen> shown = add_altar();
    shown.get()->_on_screen_entered();
    step_seconds(0.5);
    shown.get()->_on_screen_exited();
    // Off-screen time adds up across exits and is not given back on screen: 1.5 s here, 1.9 after
    // the next 0.4 and 2.1 after the last 0.2, past the limit of 2.
    step_seconds(1.5);
    ASSERT_NE(shown.get(), nullptr) << "1.5 s off screen";
    shown.get()->_on_screen_entered();
    step_seconds(3.0);
    shown.get()->_on_screen_exited();
    step_seconds(0.4);
    EXPECT_NE(shown.get(), nullptr);
    step_seconds(0.2);
    EXPECT_EQ(shown.get(), nullptr) << "2 s off screen in all";
    // The steps so far come to 5.6 s (0.5 + 1.5 + 3.0 + 0.4 + 0.2), so this stops at 9.9 s and the
    // next step passes 10.
    step_seconds(9.9 - 5.6);
    EXPECT_NE(never_shown.get(), nullptr);
    step_seconds(0.2);
    EXPECT_EQ(never_shown.get(), nullptr) << "10 s for one never shown";
}

TEST_F(WalkingAltarTest, OffScreenWithoutItsObjectItFreesItself) {
    eng::Weak<AltarWalkAndOpen> altar = add_altar();
    altar.get()->_on_screen_entered();
    button_of(altar.get())->queue_free();
    // Losing the object is not enough while the altar is on screen. Once it exits, two frames
    // suffice, far less than the 2 s budget.
    step_seconds(1.0);
    ASSERT_NE(altar.get(), nullptr) << "still on screen";
    altar.get()->_on_screen_exited();
    tree.step_frames(2);
    EXPECT_EQ(altar.get(), nullptr);
}

TEST_F(WalkingAltarTest, ACompletedHoldAnnouncesItselfThenDestroysTheAltar) {
    // One loop, so that the hold completes within the 2 s of pressing below.
    eng::Weak<AltarWalkAndOpen> altar = add_altar({}, 1);
    altar.get()->holdable_done.connect([this] { heard.push_back("holdable_done"); });
    altar.get()->destroyed.connect([this] { heard.push_back("destroyed"); });
    altar.get()->_on_screen_entered();
    step_seconds(2.0);
    button_of(altar.get())->start_pressing(std::make_shared<Player::TouchData>());
    step_seconds(2.0);
    EXPECT_EQ(altar.get(), nullptr);
    // The order matters to listeners: the hold is announced while the altar is still there, before
    // its destruction.
    EXPECT_EQ(heard, (Lines{"holdable_done", "destroyed"}));
    EXPECT_TRUE(AltarWalkAndOpen::altars_in_game.empty());
}

TEST_F(WalkingAltarTest, RemovingTheCarriedObjectPutsItBesideTheAltarWhereItIs) {
    AltarWalkAndOpen* altar = add_altar(eng::Vector3(1, 0, 2));
    Holdable* button = button_of(altar);
    // Noted before the removal, because the new parent gives the button another local position;
    // its place in the world has to stay the same.
    const eng::Vector3 where = button->get_global_position();
    altar->remove_carried();
    EXPECT_EQ(button->get_parent(), altar->get_parent());
    EXPECT_NEAR(button->get_global_position().distance_to(where), 0.0f, 1e-5f);
}

// A row altar carrying a tap weapon button, seen by a level's camera: high behind the road, looking down
// at a slant, so the ground under the altar's screen point lies well behind the altar.
struct FingerOnAltarTest : testing::Test, PlayerWorld {
    TestLevelProvider level{tree.get_root()};
    AltarWalkAndOpen* altar = nullptr;

    FingerOnAltarTest() {
        eng::seed(7);
        LevelCameraController::main_camera.get()->look_at_from_position(eng::Vector3(0, 18, 11),
                                                                        eng::Vector3());
        auto made =
            eng::load<eng::PackedScene>(AltarWalkAndOpen::SCENE_PATH)->instantiate_as<AltarWalkAndOpen>();
        made->add_child(eng::load<eng::PackedScene>(Level_Cmd_Utils::TAP_BLUE)->instantiate());
        altar = tree.get_root()->add_child(std::move(made));
        // Walks sideways across the view, so its screen position keeps changing and has to be
        // asked for when it is needed.
        altar->direction = eng::Vector3(1, 0, 0);
        altar->_on_screen_entered();
        // Two seconds after the entry, more than the altar needs to open.
        step(120);
    }
    // Where the carried button shows on the screen.
    eng::Vector2 button_on_screen() const {
        // Projected anew on each call from where the button is now.
        return rig->world_to_viewport_position(
            dynamic_cast<eng::Node3D*>(altar->carried.get())->get_global_position());
    }
};

TEST_F(FingerOnAltarTest, AFingerPressingTheAltarOnScreenTakesItsWeapon) {
    ASSERT_TRUE(altar->is_open());
    // Without a tap weapon at the start, the one found later must come from this altar.
    ASSERT_EQ(player->get_current_tap(), nullptr);
    eng::Weak<AltarWalkAndOpen> walking = altar;
    // Sent as screen input and not as a call on the button, so finding the altar under the finger
    // is part of the test.
    tree.push_input(eng::InputEventScreenTouch(0, button_on_screen(), true));
    step();
    EXPECT_TRUE(altar->is_pressed()) << "the finger comes down on the altar, among its button";
    // The hold takes a number of frames that the test does not fix. It waits until the player has
    // the weapon, with 600 frames (10 s) as the bound in case that never happens.
    for (int frame = 0; frame < 600 && !player->get_current_tap(); ++frame) step();
    ASSERT_NE(player->get_current_tap(), nullptr);
    EXPECT_EQ(player->get_current_tap()->id, PlayerWeapon::WeaponID::BLUE);
    step();
    EXPECT_EQ(walking.get(), nullptr) << "the altar goes once its button is taken";
}

TEST_F(FingerOnAltarTest, AFingerBesideTheAltarStaysOnTheRoad) {
    // Shifted by 120 on the screen, enough to miss the altar. The finger's token then stays on the
    // ground at height 0 instead of being placed on the altar.
    const eng::Vector2 beside = button_on_screen() + eng::Vector2(0, 120);
    tree.push_input(eng::InputEventScreenTouch(0, beside, true));
    step();
    EXPECT_FALSE(altar->is_pressed());
    EXPECT_NEAR(token()->get_global_position().y, 0.0f, 1e-4f);
}

}  // namespace
