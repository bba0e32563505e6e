/*
 * Throws fish at the screen and checks the moment of the hit, what clears or refuses a throw, and
 * when the fish goes. A thrown fish lives under "elements", reports its progress frame by frame,
 * and on arrival costs the player one of three hit points. The tests share the static incoming
 * projectile, which lets one throw fly at a time. Times are counted in frames of a sixtieth of a
 * second.
 */
#include "game/elements/enemy/roboto_jacare/screen_projectile_fish.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/roboto_jacare/graphic_carpa.h"
#include "game/elements/enemy/roboto_jacare/screen_projectile.h"
#include "game/elements/player/player.h"
#include "game/systems/game/game.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"
#include "tests/support/camera_rig.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A level with its gameplay root, a player with three hit points and, unless told otherwise, a camera rig.
struct ThrowTest : testing::Test, ShotFixture {
    Game* game = add_game();
    Player* player = level->add_new<Player>();
    LevelCameraController* rig = nullptr;

    ThrowTest() {
        // The viewport gets its size before the camera rig is added, and the single step lets the
        // new nodes settle before a throw.
        tree.get_root()->set_size(eng::Vector2i(360, 640));
        rig = add_camera_rig(level);
        step(1);
    }
    // A thrown fish that flies for `seconds`, at the launcher point (0, 0, −6).
    ScreenProjectile* throw_fish(double seconds = 1.0) {
        auto node =
            eng::load<eng::PackedScene>(ScreenProjectileFish::SCENE_PATH)->instantiate_as<ScreenProjectile>();
        // Set before the fish enters the tree, so the flight starts with the wanted length.
        node->total_projectile_time = seconds;
        node->set_position(eng::Vector3(0, 0, -6));
        return elements->add_child(std::move(node));
    }
};

TEST_F(ThrowTest, HitsOnTheFirstFramePastItsFlightTimeAndNoProgressReportsOne) {
    ScreenProjectile* fish = throw_fish(1.0);
    std::vector<float> progress;
    fish->progress_raw.connect([&](float p) { progress.push_back(p); });
    int finished = 0;
    fish->finished.connect([&] { ++finished; });
    // The frame whose accumulated time first exceeds a second, summed as the projectile sums it.
    int hit_frame = 0;
    // A sixtieth has no exact binary form, so the frame is found by repeating the additions
    // instead of being written down as a number.
    for (double sum = 0.0; sum <= 1.0; sum += FRAME) ++hit_frame;
    step(hit_frame - 1);
    EXPECT_EQ(player->hp, 3);
    EXPECT_EQ(finished, 0);
    step(1);
    EXPECT_EQ(player->hp, 2);
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(progress.empty());
    for (const float p : progress) EXPECT_LT(p, 1.0f);
    // One report for each frame before the hit; the frame that hits sends none.
    EXPECT_EQ(int(progress.size()), hit_frame - 1);
    EXPECT_TRUE(eng::Weak<ScreenProjectile>(fish).get()) << "its own hit cleared the shots; it stays";
    step(60);
    EXPECT_EQ(player->hp, 2) << "one hit only";
}

TEST_F(ThrowTest, ClearingTheShotsInFlightRemovesItUnhurtAndTheFishGoesTwoAndAHalfSecondsAfterArrival) {
    eng::Weak<ScreenProjectile> cleared = throw_fish();
    step(20);
    game->kill_all_projectiles();
    step(1);
    EXPECT_EQ(cleared.get(), nullptr);
    // 20 + 1 + 60 frames run past the one-second flight, so a fish that had survived would have
    // hit by now.
    step(60);
    EXPECT_EQ(player->hp, 3);

    eng::Weak<ScreenProjectile> hit = throw_fish(0.5);
    step(31);
    ASSERT_TRUE(hit.get());
    EXPECT_TRUE(hit->is_finished());
    // Half a second of flight ends around frame 30, and 2.5 seconds are 150 frames more; this
    // stops just short of that and the next six frames cross it.
    step(int(2.5 / FRAME) - 3);
    EXPECT_TRUE(hit.get()) << "the splatter still slides";
    step(6);
    EXPECT_EQ(hit.get(), nullptr);
}

TEST_F(ThrowTest, ASecondThrowWhileOneFliesIsRefusedAndHurtsNobody) {
    eng::Weak<ScreenProjectile> first = throw_fish();
    step(5);
    eng::Weak<ScreenProjectile> second = throw_fish();
    step(1);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(ScreenProjectile::incoming_projectile.get(), first.get());
    // Both flights would be over by now, so two hit points left means a single hit.
    step(70);
    EXPECT_EQ(player->hp, 2);
}

TEST_F(ThrowTest, TheFaceFrightensWithTheFlight) {
    ScreenProjectile* fish = throw_fish();
    auto* carpa = dynamic_cast<Graphic_Carpa*>(fish->get_node_or_null("TheProjectile/roboto_carpa"));
    ASSERT_NE(carpa, nullptr);
    step(2);
    const float early = carpa->get_head()->get_blend_shape_value(0);
    step(50);
    EXPECT_LT(early, -0.9f);
    EXPECT_GT(carpa->get_head()->get_blend_shape_value(0), early + 0.8f);
}

TEST_F(ThrowTest, WithoutCameraOrPlayerItArrivesHurtingNobodyAndStillGoes) {
    rig->queue_free();
    player->queue_free();
    // queue_free defers the removal, so a frame must pass before the throw; the fixture's two
    // pointers are not to be used after it.
    step(1);
    eng::Weak<ScreenProjectile> fish = throw_fish(0.5);
    int finished = 0;
    fish->finished.connect([&] { ++finished; });
    step(40);
    EXPECT_EQ(finished, 1);
    step(160);
    EXPECT_EQ(fish.get(), nullptr);
}

}  // namespace
