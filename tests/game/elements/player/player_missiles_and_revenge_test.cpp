#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/str.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "game/elements/player/player_magic_missile_manager.h"
#include "game/elements/player/player_revenge_manager.h"
#include "game/elements/player/projectiles/player_projectile_magic_missile.h"
#include "game/elements/player/projectiles/player_projectile_revenge.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"

namespace {

using Missile = Player_Projectile_MagicMissile;

// A missile of a small sphere whose bursts are plain nodes named "Burst".
std::shared_ptr<eng::PackedScene> missile_scene() {
    // The scene wraps a factory, so every instantiation builds a fresh missile with its own
    // children.
    return std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
        auto missile = std::make_unique<Missile>();
        missile->set_name("Missile");
        missile->hit_vfx = ShotFixture::named_scene("Burst");
        missile->add_new<eng::Node3D>("Visual");
        missile->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.25f));
        return missile;
    });
}

struct MissileTest : testing::Test, ShotFixture {
    Player_MagicMissileManager* manager = level->add_new<Player_MagicMissileManager>();
    // The manager is already in the tree here; the scene only has to be set before the first
    // `shoot`.
    MissileTest() { manager->magic_missile_scene = missile_scene(); }
    std::vector<Missile*> missiles() const {
        std::vector<Missile*> found;
        // Only direct children that are still in the tree count, so a missile that was taken out
        // is not reported.
        for (eng::Node* child : elements->get_children())
            if (auto* m = dynamic_cast<Missile*>(child); m && m->is_inside_tree()) found.push_back(m);
        return found;
    }
};

TEST_F(MissileTest, OneAimingPointTakesOneMissileOfTwo) {
    add_aim_point(eng::Vector3(0, 0, -10));
    // Two are asked for but there is one target, and a target is not used twice, so the second
    // missile is never made.
    manager->shoot(eng::Vector3::ZERO, 2);
    EXPECT_EQ(missiles().size(), 1u);
}

TEST_F(MissileTest, AFreedTargetLeavesTheArcEndingWhereItStoodAtLaunch) {
    eng::Node3D* point = add_aim_point(eng::Vector3(4, 0, -8));
    manager->shoot(eng::Vector3::ZERO, 1);
    ASSERT_EQ(missiles().size(), 1u);
    const eng::Weak<Missile> missile = missiles()[0];
    // Half a second into the 2 s flight, so the target vanishes while the missile is under way.
    step(30);
    point->queue_free();
    std::vector<eng::Vector3> path;
    // The 30 frames before and up to 140 here exceed the 120 of a full flight, so the bound only
    // stops a missile that fails to burst.
    for (int frame = 0; frame < 140 && missile->is_inside_tree(); ++frame) {
        // Recorded before the step, so the last entry is the last place seen before the burst.
        path.push_back(missile->get_global_position());
        step(1);
    }
    EXPECT_TRUE(missile->is_dead()) << "it bursts at the end of its 2 s";
    ASSERT_FALSE(path.empty());
    EXPECT_LT(path.back().distance_to(eng::Vector3(4, 0.5f, -8)), 0.3f) << "at its lift above the point";
    EXPECT_EQ(count_in_elements("Burst"), 1);
}

TEST_F(MissileTest, ABodyBurstsItButAnAreaWithoutHealthDoesNot) {
    const struct {
        bool body;
        bool bursts;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        eng::Node3D* thing = c.body ? static_cast<eng::Node3D*>(level->add_new<eng::StaticBody3D>("Thing"))
                                    : static_cast<eng::Node3D*>(level->add_new<eng::Area3D>("Thing"));
        thing->add_new<eng::CollisionShape3D>(unit_box());
        thing->set_position(eng::Vector3(0, 0, 0));
        auto* missile = elements->add_child(missile_scene()->instantiate_as<Missile>());
        // The missile enters the tree five units away and is moved in a frame later, so the
        // contact begins with that move and not at creation.
        missile->set_position(eng::Vector3(0, 5, 0));
        const eng::Weak<Missile> alive(missile);
        step(1);
        missile->set_position(eng::Vector3::ZERO);
        step(2);
        EXPECT_EQ(!alive.get(), c.bursts) << "body " << c.body;
        // The area leaves its missile alive; left at the origin, it would be in the way of the
        // next case's body.
        if (alive.get()) alive->queue_free();
        thing->queue_free();
        // Queued nodes go away only when a frame runs.
        step(1);
    }
}

TEST_F(MissileTest, TheJitterIsDrawnOncePerPointSoASeededOrderRepeats) {
    // The distances run from 5 to about 5.99, all within one unit of each other, so the jitter can
    // really change the order.
    for (int i = 0; i < 12; ++i) add_aim_point(eng::Vector3(float(i) * 0.3f, 0, -5));
    std::vector<std::vector<eng::Node3D*>> orders;
    for (int run = 0; run < 2; ++run) {
        // Seeding again before each run makes both draw the same numbers. The orders match only if
        // the number of draws depends on the points alone.
        manager->rng.set_seed(42);
        orders.push_back(manager->ordered_targets(eng::Vector3::ZERO));
    }
    EXPECT_EQ(orders[0], orders[1]);
    // Points 10 units apart are never swapped by a jitter of at most one unit.
    add_aim_point(eng::Vector3(0, 0, -40))->queue_free();
    add_aim_point(eng::Vector3(0, 0, -30));
    const std::vector<eng::Node3D*> order = manager->ordered_targets(eng::Vector3::ZERO);
    ASSERT_EQ(order.size(), 14u);
    EXPECT_EQ(order[12]->get_global_position().z, -30.0f) << "the farthest live one";
    EXPECT_TRUE(order[13]->is_queued_for_deletion()) << "the one being deleted comes last";
}

struct RevengeTest : testing::Test, FingerWorld {
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
    Player_RevengeManager* manager = nullptr;

    RevengeTest() {
        // The manager is part of the player's scene; only its projectile scene is swapped for a
        // bare wave.
        manager = player->find_child_of_type<Player_RevengeManager>(false);
        manager->revenge_scene = std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
            auto wave = std::make_unique<Player_Projectile_Revenge>();
            wave->set_name("Wave");
            wave->add_new<eng::Node3D>("ToIncrease");
            wave->add_new<eng::Node3D>("Shape");
            return wave;
        });
    }
    std::vector<eng::Node3D*> waves() {
        std::vector<eng::Node3D*> found;
        for (eng::Node* child : provider.get_topmost_node()->get_children())
            if (auto* w = dynamic_cast<Player_Projectile_Revenge*>(child)) found.push_back(w);
        return found;
    }
};

TEST_F(RevengeTest, AHitLeavesOneShockwavePerLevelAtTheHitPlaceAFewTenthsApart) {
    for (const int level_count : {0, 2}) {
        // A new capture for each pass, so the expected count of 1 covers this level only.
        LogCapture log;
        player->currentState->revenge_level = level_count;
        press(0, eng::Vector3(1, 0, 2));
        step();
        // The signal is emitted by hand, which leaves the finger down so that it can be dragged
        // away next.
        player->finger_took_damage.emit(token());
        EXPECT_EQ(log.count(eng::str("INSIDE FINGER TOOK DAMAGE 0 ", level_count)), 1);
        // Moving the finger after the hit separates the two places: the later wave must still
        // appear at (1, 0, 2).
        drag(0, eng::Vector3(-3, 0, 0));
        // The first wave comes at once if there is any level: min(0, 1) = 0 and min(2, 1) = 1.
        EXPECT_EQ(int(waves().size()), std::min(level_count, 1));
        // 23 frames are about 0.38 s, just short of the second wave; two more make about 0.42 s.
        step(23);
        EXPECT_EQ(int(waves().size()), std::min(level_count, 1));
        step(2);
        EXPECT_EQ(int(waves().size()), level_count) << "the second 0.4 s later";
        for (const eng::Node3D* wave : waves()) {
            EXPECT_NEAR(wave->get_global_position().x, 1.0f, 1e-3f) << "where the finger was hit";
            EXPECT_NEAR(wave->get_global_position().z, 2.0f, 1e-3f);
        }
        // The second wave is barely a frame or so old here, so a further 60 frames complete its
        // second as well. The count must be back at zero before the next pass.
        step(60);
        EXPECT_EQ(Player_Projectile_Revenge::count(), 0) << "each frees itself after its second";
        lift(0);
        step();
    }
}

TEST(RevengeLog, TheManagerAnnouncesItselfWhenReady) {
    // The capture has to exist before the manager is added, because the lines are written as it
    // becomes ready.
    LogCapture log;
    eng::SceneTree tree;
    tree.get_root()->add_new<Player_RevengeManager>();
    EXPECT_EQ(log.count("Adding revenge to finger!!"), 1);
    EXPECT_EQ(log.count("Added revenge to finger!!"), 1);
}

}  // namespace
