/*
 * Drives the green slash through its short life: it picks a direction, opens, hurts what it covers
 * once, fades and frees itself. The fixture builds the slash by hand, and its helpers find the
 * scaler and the mesh again by their node names, so those names must match the ones given in
 * add_cut.
 */
#include "game/elements/player/projectiles/player_projectile_green_cut.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"

namespace {

using Cut = Player_Projectile_GreenCut;

struct GreenCutTest : testing::Test, ShotFixture {
    // The slash as its scene makes it: a one-point damage area reaching 2 units along +z, its scaler and
    // the mesh with the "Cutoff".
    Cut* add_cut() {
        auto cut = std::make_unique<Cut>();
        cut->set_name("Cut");
        auto* area = cut->add_new<DamageArea>("Damage Area");
        area->amountDamage = 1.0f;
        auto* shape =
            area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 4)));
        // Moved forward by half its length, the box begins at the slash's own origin and covers
        // nothing behind it.
        shape->set_position(eng::Vector3(0, 0, 2));
        area->add_new<eng::Node3D>("Scaler")->add_new<eng::MeshInstance3D>("Mesh");
        return elements->add_child(std::move(cut));
    }
    float cutoff(const Cut& cut) const {
        const auto* mesh = dynamic_cast<const eng::MeshInstance3D*>(cut.find_child("Mesh"));
        // -1 stands for a parameter that was never set, which keeps that case apart from a real
        // cutoff of 0.
        return mesh->get_instance_shader_parameter<float>("Cutoff").value_or(-1.0f);
    }
    float scaler_z(const Cut& cut) const {
        return dynamic_cast<const eng::Node3D*>(cut.find_child("Scaler"))->get_scale().z;
    }
    // The flat direction the slash cuts in.
    static eng::Vector3 cutting(const Cut& cut) { return cut.get_global_basis().z_axis().normalized(); }
    Game* game = add_game();
};

TEST_F(GreenCutTest, ItCutsAtAnEnemyInReachElseStraightAheadWithinEightDegrees) {
    const struct {
        eng::Vector3 enemy;
        eng::Vector3 expected;
    } cases[] = {
        {eng::Vector3(6, 0, 0), eng::Vector3(1, 0, 0)},
        {eng::Vector3(11, 0, 0), eng::Vector3(0, 0, -1)},
    };
    for (const auto& c : cases) {
        // The level is kept between the cases, so the aim point at 6 must leave the group or it
        // would still be in reach when the one at 11 is tried.
        if (eng::Node* old = level->find_child("Aim", false)) old->remove_from_group("enemy_position");
        add_aim_point(c.enemy);
        Cut* cut = add_cut();
        step(2);
        // Rounding can lift the dot product of two unit vectors just above 1, where acos gives NaN
        // and the comparison would fail.
        const float angle = std::acos(std::min(1.0f, cutting(*cut).dot(c.expected)));
        EXPECT_LE(angle, eng::deg_to_rad(8.0f) + 1e-3f) << c.enemy.x;
        cut->queue_free();
        step(1);
    }
}

TEST_F(GreenCutTest, ItOpensAndHurtsTwoPhysicsFramesInThenFadesAndGoesBackAfterHalfASecond) {
    // The enemy lies on -z, which is also straight ahead. The spread of 8 degrees moves the slash
    // at most 0.28 sideways at 2 units, less than the box's half width of 0.5.
    eng::Node3D* enemy = add_victim(level, "Enemy", eng::Vector3(0, 0, -2));
    const eng::Weak<Cut> cut = add_cut();
    step(1);
    EXPECT_FLOAT_EQ(scaler_z(*cut), 0.01f) << "closed";
    EXPECT_FLOAT_EQ(cutoff(*cut), 0.0f);
    EXPECT_FLOAT_EQ(taken(enemy), 0.0f) << "the area is off while it turns";
    step(2);
    EXPECT_FLOAT_EQ(taken(enemy), 1.0f) << "what it covers is hit when it opens";
    step(3);
    EXPECT_FLOAT_EQ(scaler_z(*cut), 1.0f) << "open after 0.05 s";
    step(27);
    EXPECT_TRUE(cut.get());
    EXPECT_GT(cutoff(*cut), 0.5f) << "fading";
    step(3);
    EXPECT_FALSE(cut.get()) << "gone 0.55 s after it opened";
    EXPECT_FLOAT_EQ(taken(enemy), 1.0f);
}

}  // namespace
