/*
 * Checks that setup() puts a node at a stage grid point and builds a right-handed, upright basis
 * whose z axis is the normalized forward vector.
 */
#include "game/elements/levels/lvl_tests/enemy_position.h"

#include <gtest/gtest.h>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

void expect_near(eng::Vector3 got, eng::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(EnemyPosition, PlacesAtTheGridPointFacingForwardUprightAndUnmirrored) {
    LogCapture log;
    LevelWorld world;
    struct Case {
        eng::Vector2 grid;
        eng::Vector3 forward;
        eng::Vector3 x_axis;
    };
    // In the second case forward has length 3, so it must be normalized to (1, 0, 0). The x axis
    // is then up cross forward: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
        {{2.0f, 3.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        auto* enemy = world.level->add_new<eng::Node3D>();
        EnemyPosition position;
        position.grid_position = c.grid;
        position.forward = c.forward;
        position.setup(*enemy);
        expect_near(enemy->get_position(), world.stage->get_grid(c.grid.x, c.grid.y));
        const eng::Basis basis = enemy->get_basis();
        expect_near(basis.z_axis(), c.forward.normalized());
        expect_near(basis.y_axis(), eng::Vector3::UP);
        expect_near(basis.x_axis(), c.x_axis);
        // A negative determinant would mean a mirrored basis, even if the axes had unit length.
        EXPECT_GT(basis.determinant(), 0.0f);
    }
}

}  // namespace
