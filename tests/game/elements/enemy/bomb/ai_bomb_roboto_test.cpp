/*
 * Follows a bomb from its hop through the warning to its end, whether by its own attack, by being
 * killed or without any attack scene. Bombs are placed and configured before the first step, then
 * watched frame by frame. Since a bomb frees itself, the tests hold it weakly, and they recognise
 * attacks and explosions by counting nodes that came from a given scene.
 */
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/elements/attack_previews/attack_preview.h"
#include "game/elements/enemy/attacks/enemy_donut_explosion.h"
#include "game/systems/health/health.h"
#include "game/systems/utils/vfx_utils.h"
#include "tests/game/elements/enemy/road_world.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct BombTest : testing::Test, RoadWorld {
    // Sets the distance and the fuse straight after placing; callers change further fields before
    // they step, so the bomb's first frame sees them all.
    AI_Bomb_Roboto* bomb(float distance, float time_to_explode, eng::Vector3 at = {}) {
        auto* made = place<AI_Bomb_Roboto>(AI_Bomb_Roboto::SCENE_PATH, at);
        made->distanceMax = distance;
        made->time_to_explode = time_to_explode;
        return made;
    }
    // Counts nodes at any depth under the level whose scene path matches; the comparison adds 0 or
    // 1 for each.
    int count_scene(std::string_view path) const {
        int found = 0;
        for (const eng::Node* node : level->find_children_of_type<eng::Node3D>(true))
            found += node->get_scene_file_path() == path;
        return found;
    }
};

TEST_F(BombTest, WarningShowsItsMarkerAndEndsInTheAttack) {
    const eng::Weak<AI_Bomb_Roboto> held = bomb(0.0f, 2.0f);
    const Attack_Preview* marker = held.get()->get_marker();
    double shows = -1.0;
    double full = -1.0;
    float closest = 0.0f;
    double attack = -1.0;
    // The walk of no distance ends in the first physics frame.
    for (double t = FRAME; t < 2.2; t += FRAME) {
        step_seconds(FRAME);
        // The marker pointer is plain and must not be used once the bomb is gone, so it is dropped
        // before the reads below.
        if (!held.get()) marker = nullptr;
        if (shows < 0 && marker && marker->get_border_opacity() > 0.0f) shows = t;
        // Strictly greater, so full keeps the first frame in which the highest percentage was
        // reached.
        if (marker && marker->get_percentage() > closest) {
            closest = marker->get_percentage();
            full = t;
        }
        if (attack < 0 && count_scene(Enemy_DonutExplosion::SCENE_PATH) > 0) attack = t;
    }
    // The marker appears at 0.3 s and is full 0.35 s later, at 0.65, well before the attack at the
    // 2.0 s given as fuse. Each moment may be off by 4 frames, about 0.07 s.
    EXPECT_NEAR(shows, 0.3, 4 * FRAME);
    EXPECT_NEAR(full, 0.3 + 0.35, 4 * FRAME);
    EXPECT_NEAR(closest, 1.0f, 1e-4f);
    EXPECT_NEAR(attack, 2.0, 4 * FRAME);
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(BombTest, EndsOfTheWarning) {
    struct Case {
        const char* name;
        double kill_at;  // negative: not killed
        bool with_attack;
        int attacks;
        int explosions;
    };
    const std::vector<Case> cases{
        {"killed while warning", 0.5, true, 0, 1},
        {"without an attack scene", -1.0, false, 0, 0},
        {"warned to the end", -1.0, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AI_Bomb_Roboto* made = bomb(0.0f, 1.0f);
        if (!c.with_attack) made->attack_scene = nullptr;
        const eng::Weak<AI_Bomb_Roboto> held = made;
        // Counted before each case, so that nodes left over from an earlier case cancel out of the
        // differences.
        const int attacks_before = count_scene(Enemy_DonutExplosion::SCENE_PATH);
        const int explosions_before = count_scene(VFX_Utils::VFX_EXPLOSION);
        if (c.kill_at >= 0) {
            step_seconds(c.kill_at);
            held.get()->get_health()->kill();
            step(3);
            EXPECT_TRUE(held.get()) << "it waits four frames";
            step(2);
            EXPECT_FALSE(held.get());
            // Checked as soon as the bomb is gone, while the explosion effect is still in the
            // level.
            EXPECT_EQ(count_scene(VFX_Utils::VFX_EXPLOSION) - explosions_before, c.explosions);
        }
        // Runs past the 1.0 s fuse, so a killed bomb that still attacked later would be noticed.
        step_seconds(1.2);
        EXPECT_EQ(held.get(), nullptr);
        EXPECT_EQ(count_scene(Enemy_DonutExplosion::SCENE_PATH) - attacks_before, c.attacks);
        if (c.kill_at < 0) {
            EXPECT_EQ(count_scene(VFX_Utils::VFX_EXPLOSION) - explosions_before, 0);
        }
        step_seconds(2.0);
    }
}

TEST_F(BombTest, HopsToItsMarkedPointAndWaitsForTheScreenWhenAsked) {
    AI_Bomb_Roboto* hopping = bomb(5.0f, 3.0f, eng::Vector3(-2, 0, -3));
    const eng::Vector3 start = hopping->get_global_position();
    // Held weakly because its 1.0 s fuse would have ended it during the 2.7 s below if it had not
    // waited for the screen.
    const eng::Weak<AI_Bomb_Roboto> waiting = bomb(5.0f, 1.0f, eng::Vector3(400, 0, 0));
    waiting.get()->needs_to_be_in_screen = true;
    step_seconds(0.2);
    // The landing point lies 5 units from the start along the walk direction, and the marker must
    // already stand there after 0.2 s.
    const eng::Vector3 landing = start + hopping->walkVelocity.normalized() * 5.0f;
    EXPECT_NEAR((hopping->get_marker()->get_global_position() - landing).length(), 0.0f, 1e-4f);
    // Stops at 2.7 s in all, inside the hopping bomb's 3.0 s fuse, so its plain pointer is still
    // valid below.
    step_seconds(2.5);
    EXPECT_NEAR((hopping->get_global_position() - landing).length(), 0.0f, 0.05f);
    ASSERT_TRUE(waiting.get());
    EXPECT_EQ(waiting.get()->get_global_position(), eng::Vector3(400, 0, 0));
}

}  // namespace
