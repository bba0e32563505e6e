#include "game/elements/player/player.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

struct PlayerTest : testing::Test {
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;
    LevelCameraController* rig = add_camera_rig(tree.get_root(), eng::Vector3(0, 10, 0.001f));
    Player* player = nullptr;
    int released_all = 0;
    std::vector<eng::Vector3> moves;

    PlayerTest() {
        eng::Time::set_ticks_source([this] { return now_usec; });
        player = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
        player->just_released_all.connect([this] { ++released_all; });
        player->just_moved_any_physics_process.connect([this](eng::Vector3 m) { moves.push_back(m); });
    }
    ~PlayerTest() override { eng::Time::set_ticks_source({}); }

    void touch(int index, eng::Vector2 at, bool pressed) {
        tree.push_input(eng::InputEventScreenTouch(index, at, pressed));
    }
    void drag(int index, eng::Vector2 at) {
        tree.push_input(eng::InputEventScreenDrag(index, at, eng::Vector2()));
    }
    eng::Vector2 screen_of(eng::Vector3 world) const { return rig->world_to_viewport_position(world); }
    PlayerToken* token(std::size_t i) const { return player->currentTouches[i]->instance.get(); }
};

TEST_F(PlayerTest, APressMakesATokenWhereTheTouchMeetsTheGroundAndTheNextPhysicsFrameFollowsADrag) {
    LogCapture log;
    touch(0, screen_of(eng::Vector3(1, 0, 2)), true);
    ASSERT_EQ(player->currentTouches.size(), 1u);
    EXPECT_TRUE(token(0)->get_global_position().is_equal_approx(eng::Vector3(1, 0, 2)));
    EXPECT_EQ(token(0)->get_parent(), player);
    drag(0, screen_of(eng::Vector3(-1, 0, 2)));
    EXPECT_TRUE(token(0)->get_global_position().is_equal_approx(eng::Vector3(1, 0, 2)));
    tree.step_frames(1);
    EXPECT_TRUE(token(0)->get_global_position().is_equal_approx(eng::Vector3(-1, 0, 2)));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0].is_equal_approx(eng::Vector3(-2, 0, 0)));
    tree.step_frames(1);
    EXPECT_EQ(moves.size(), 1u);
}

TEST_F(PlayerTest, ATouchPressedDraggedAndReleasedInOneFrameEndsItsToken) {
    LogCapture log;
    touch(0, screen_of(eng::Vector3(0, 0, 1)), true);
    eng::Weak<PlayerToken> made = token(0);
    drag(0, screen_of(eng::Vector3(1, 0, 1)));
    touch(0, screen_of(eng::Vector3(1, 0, 1)), false);
    EXPECT_TRUE(player->currentTouches.empty());
    EXPECT_EQ(released_all, 1);
    EXPECT_TRUE(player->lastValidTouch->leftInLifetime);
    EXPECT_FALSE(made->is_in_game());
    tree.step_frames(1);
    EXPECT_EQ(made.get(), nullptr);
}

TEST_F(PlayerTest, OnlyTheLastFingerUpReleasesAll) {
    LogCapture log;
    touch(0, screen_of(eng::Vector3(0, 0, 1)), true);
    touch(1, screen_of(eng::Vector3(2, 0, 1)), true);
    touch(0, screen_of(eng::Vector3(0, 0, 1)), false);
    EXPECT_EQ(released_all, 0);
    EXPECT_EQ(player->currentTouches[0]->touchIndex, 1);
    touch(1, screen_of(eng::Vector3(2, 0, 1)), false);
    EXPECT_EQ(released_all, 1);
    const auto errors = eng::Log::error_count();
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
    EXPECT_EQ(released_all, 0);
    for (const auto& t : tokens) EXPECT_FALSE(t->is_in_game());
}

TEST_F(PlayerTest, TheClosestPositionIsTheNearestFingerOrTheLastOneOrTheDefault) {
    LogCapture log;
    const eng::Vector3 fallback(7, 7, 7);
    EXPECT_EQ(Player::get_closest_position(eng::Vector3(), true, fallback), fallback);
    touch(0, screen_of(eng::Vector3(3, 0, 0)), true);
    touch(1, screen_of(eng::Vector3(-1, 0, 0)), true);
    EXPECT_TRUE(Player::get_closest_position(eng::Vector3(0, 5, 0)).is_equal_approx(eng::Vector3(-1, 0, 0)));
    player->remove_all_touches();
    EXPECT_EQ(Player::get_closest_position(eng::Vector3(), false, fallback), fallback);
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
    now_usec += 150'000;
    EXPECT_TRUE(touch0->is_downwards());
    now_usec += 1'000;
    EXPECT_FALSE(touch0->is_downwards());
    now_usec -= 1'000;
    touch0->pressedInLifetime = true;
    EXPECT_FALSE(touch0->is_downwards());
}

TEST_F(PlayerTest, WithoutALevelCameraATouchWarnsAndMakesNoToken) {
    rig->queue_free();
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
        heard.push_back(d == hit ? "did_damage" : "other");
    });
    player->did_any_damage.connect([&] { heard.push_back("did_any_damage"); });
    player->just_did_damage(hit, 5.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"did_damage", "did_any_damage"}));
}

}  // namespace
