/*
 * Places donut and square explosions and checks their shape, their damage window and their return
 * to the pool. The donut tests cover copied collision shapes and the short time in which entering
 * hurts. The matrix tests follow a square that grows one ring every 0.1 s, each ring with its own
 * sound, until the matrix leaves the tree and its parts follow. Moments are picked by stepping
 * frame by frame and comparing the time within half a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/math_funcs.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/attacks/enemy_donut_explosion.h"
#include "game/elements/enemy/attacks/enemy_square_explosion_matrix.h"
#include "game/elements/enemy/attacks/enemy_square_explosion_part.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "tests/game/elements/enemy/road_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Every wait of the matrix may end a frame late.
constexpr double RING_SLACK = 6 * FRAME;
// Where a victim waits until it steps into the ring's first segment.
const eng::Vector3 AWAY(50.0f, 0.5f, 0.0f);
const eng::Vector3 ON_RING(0.0f, 0.5f, 2.0f);

struct ExplosionTest : testing::Test, RoadWorld {
    // Spawns through the pooling helpers with a position and a turn about the up axis, given in
    // degrees and converted to radians for the basis.
    template <class T>
    T* spawn_at(std::string_view path, eng::Vector3 at = {}, float yaw_degrees = 0.0f) {
        return spawn<T>(eng::load<eng::PackedScene>(path),
                        {.transform = eng::Transform3D(
                             eng::Basis::from_euler(eng::Vector3(0, eng::deg_to_rad(yaw_degrees), 0)), at)});
    }
    // Searches the whole level, so squares are still found after their matrix has gone; those
    // handed back no longer count.
    std::vector<Enemy_SquareExplosionPart*> parts() const {
        return level->find_children_of_type<Enemy_SquareExplosionPart>(true);
    }
};

TEST_F(ExplosionTest, DonutHurtsFromOnePhysicsFrameAfterPlacingUntilItsWindowCloses) {
    struct Case {
        double enters_at;  // negative: inside when the ring is placed
        bool hurt;
    };
    // The window closes between 0.1 and 0.15 s after placing: entering at the sixth frame hurts,
    // entering at the ninth does not.
    for (const Case c : {Case{-1.0, true}, Case{0.1, true}, Case{0.15, false}}) {
        SCOPED_TRACE(c.enters_at);
        eng::StaticBody3D* victim = add_victim(c.enters_at < 0 ? ON_RING : AWAY);
        step(1);
        auto* donut = spawn_at<Enemy_DonutExplosion>(Enemy_DonutExplosion::SCENE_PATH);
        EXPECT_FALSE(donut->get_node<DamageArea>("DamageArea")->is_monitoring()) << "shut when placed";
        for (double t = FRAME; t < 0.6; t += FRAME) {
            // Half a frame of tolerance picks exactly one step despite the rounding that builds up
            // in t.
            if (c.enters_at >= 0 && std::abs(t - c.enters_at) < FRAME / 2) victim->set_position(ON_RING);
            step(1);
        }
        EXPECT_EQ(taken(victim) > 0.0f, c.hurt);
        victim->queue_free();
        step_seconds(0.5);
    }
}

TEST_F(ExplosionTest, DonutCopiesItsShapeAtWholeDegreeStepsAboutTheUpAxis) {
    struct Case {
        int copies;
        int step_degrees;
    };
    // The step is 360 divided by the copies, cut to whole degrees: 360 / 7 gives 51, so the last
    // of seven stands at 306 degrees and the closing gap is 54. A single copy never reaches the
    // loop, so its step does not matter.
    for (const Case c : {Case{1, 0}, Case{4, 90}, Case{7, 51}}) {
        SCOPED_TRACE(c.copies);
        auto donut = eng::load<eng::PackedScene>(Enemy_DonutExplosion::SCENE_PATH)
                         ->instantiate_as<Enemy_DonutExplosion>();
        // Set before the donut enters the tree, since the copies are expected right after
        // add_child, without a step.
        donut->rotated_copies_shape = c.copies;
        Enemy_DonutExplosion* placed = level->add_child(std::move(donut));
        auto shapes =
            placed->get_node<DamageArea>("DamageArea")->find_children_of_type<eng::CollisionShape3D>(false);
        ASSERT_EQ(int(shapes.size()), c.copies);
        const eng::Vector3 first = shapes[0]->get_position();
        for (int k = 1; k < c.copies; ++k) {
            const float angle = eng::deg_to_rad(float(k * c.step_degrees));
            EXPECT_NEAR(shapes[std::size_t(k)]->get_rotation().y, angle, 1e-4f);
            // Each copy must be carried round the ring by the same angle it is turned, not just
            // spun where it stands.
            EXPECT_NEAR(
                (shapes[std::size_t(k)]->get_position() - first.rotated(eng::Vector3::UP, angle)).length(),
                0.0f, 1e-4f);
        }
        placed->queue_free();
        step(1);
    }
}

TEST_F(ExplosionTest, SquareMatrixFillsRingByRingAndGoesBack) {
    struct Case {
        const char* name;
        int layers;
        double detach_at;  // negative: never
        int parts;         // placed by 0.5 s
        int sounds;
        double back_at;  // negative: never handed back by itself
    };
    // A square of n layers has (2n - 1) squared parts: 5 layers give 81, 1 gives 1. Detaching at
    // 0.15 s leaves the centre and ring one, 1 + 8 = 9 parts and two sounds.
    const std::vector<Case> cases{
        {"five layers", 5, -1.0, 81, 5, 0.5},
        {"centre only", 1, -1.0, 1, 1, 0.1},
        {"detached after the first ring", 5, 0.15, 9, 2, -1.0},
    };
    SoundPosts sounds(tree, "SFX_Enemy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        sounds.clear();
        // Pooled, as its users place it: it counts its layers a frame after it entered.
        Enemy_SquareExplosionMatrix* matrix =
            spawn_at<Enemy_SquareExplosionMatrix>(Enemy_SquareExplosionMatrix::SCENE_PATH);
        matrix->explosion_layers = c.layers;
        double back = -1.0;
        for (double t = FRAME; t < 0.5 + FRAME / 2; t += FRAME) {
            if (c.detach_at >= 0 && std::abs(t - c.detach_at) < FRAME / 2) ObjectPool::repool_or_free(matrix);
            step(1);
            // No parent means the matrix was handed back; the pointer stays readable because the
            // pool keeps the node. Only the first such frame is recorded.
            if (back < 0 && !matrix->get_parent() && c.detach_at < 0) back = t;
        }
        EXPECT_EQ(int(parts().size()), c.parts);
        // The parts had to be counted at 0.5 s, but five layers may finish a few frames later, so
        // up to ten more frames are allowed for the return.
        for (int i = 0; i < 10 && back < 0 && c.detach_at < 0; ++i) {
            step(1);
            if (!matrix->get_parent()) back = 0.5 + FRAME * (i + 1);
        }
        if (c.back_at >= 0) {
            EXPECT_NEAR(back, c.back_at, RING_SLACK);
        }
        int explosions = 0;
        for (const std::string& post : sounds.posts())
            if (post.starts_with("PLAY_ENEMY_SQUARE_EXPLOSION on")) ++explosions;
        EXPECT_EQ(explosions, c.sounds);
        step_seconds(1.0);
        EXPECT_EQ(int(parts().size()), 0) << "every square went back";
        // The message is evaluated only on failure, so front() is never called on an empty list.
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    }
}

TEST_F(ExplosionTest, TurnedMatrixKeepsAnAxisAlignedSquare) {
    auto* matrix = spawn_at<Enemy_SquareExplosionMatrix>(Enemy_SquareExplosionMatrix::SCENE_PATH,
                                                         eng::Vector3(3, 0, 1), 45.0f);
    matrix->explosion_layers = 2;
    // Past ring one at 0.1 s, so both layers are out: 1 + 8 = 9 squares.
    step_seconds(0.15);
    const std::vector<Enemy_SquareExplosionPart*> placed = parts();
    ASSERT_EQ(placed.size(), 9u);
    for (const Enemy_SquareExplosionPart* part : placed) {
        const eng::Vector3 offset = part->get_global_position() - eng::Vector3(3, 0, 1);
        // Whole-number offsets show that the grid ignores the 45 degree turn; turned along with
        // the matrix, a neighbour would sit about 0.71 off on both axes. The turn shows in each
        // square's own rotation instead.
        EXPECT_NEAR(offset.x, std::round(offset.x), 1e-4f);
        EXPECT_NEAR(offset.z, std::round(offset.z), 1e-4f);
        EXPECT_NEAR(part->get_global_rotation().y, eng::PI / 4, 1e-4f);
    }
}

TEST_F(ExplosionTest, SquareHurtsWhatStandsOnItOnlyForAMoment) {
    eng::StaticBody3D* early = add_victim(eng::Vector3(1, 0.5f, 0), "Early");
    step(1);
    spawn_at<Enemy_SquareExplosionMatrix>(Enemy_SquareExplosionMatrix::SCENE_PATH);
    // Ring one comes at 0.1 s and hurts for 0.05 s.
    step_seconds(0.2);
    // Arrives at 0.2 s on the same spot, after the harmful time from 0.1 to 0.15 s, and must stay
    // unhurt although the explosion was just there.
    eng::StaticBody3D* late = add_victim(eng::Vector3(1, 0.5f, 0), "Late");
    step_seconds(0.4);
    EXPECT_GT(taken(early), 0.0f);
    EXPECT_EQ(taken(late), 0.0f);
}

}  // namespace
