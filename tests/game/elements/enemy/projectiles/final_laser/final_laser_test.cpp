/*
 * Runs the final laser from its scene and measures the beam it really draws, its damage and its
 * wave. Switching the mode drives the strip widths, the ball and the damage area, while the
 * squiggle calls change two amplitudes over time. The tests step fixed frames and compare the
 * state at chosen moments, so the seconds passed in one test add up.
 */
#include "game/elements/enemy/projectiles/final_laser/final_laser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/projectiles/final_laser/final_laser_mesh.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The constructor body runs after the members below are initialised, so the tree and the sound
// posts exist before the laser enters. The callback keeps a pointer to this object, which must
// therefore stay where it is.
struct LaserWorld {
    LaserWorld() {
        laser = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(FinalLaser::SCENE_PATH)->instantiate_as<FinalLaser>());
        laser->set_laser.connect(eng::Callable<void(bool)>([this](bool on) { modes.push_back(on); }));
    }
    // The added half rounds to the nearest frame: 0.45 s is 27 frames even if the division comes
    // out slightly below 27.
    void step_seconds(double seconds) { tree.step_frames(int(seconds / kFrame + 0.5)); }
    FinalLaserMesh& mesh() { return *laser->laser_mesh.get(); }
    // There must be at least one damage area under the damage node, as front() on an empty list is
    // undefined.
    DamageArea& area() { return *laser->damage->find_children_of_type<DamageArea>(false).front(); }
    // The widths of the ribbon's strips, measured across their first cross-section.
    std::vector<float> strip_widths() {
        // The ribbon is updated before it is measured, so the widths belong to the laser's present
        // state.
        mesh().update_laser();
        std::vector<float> widths;
        const auto& ribbon = *mesh().get_mesh();
        for (int i = 0; i < ribbon.get_surface_count(); ++i) {
            const auto& p = ribbon.get_surface(i)->get_arrays().positions;
            widths.push_back(p[0].distance_to(p[1]));
        }
        return widths;
    }

    eng::SceneTree tree;
    SoundPosts sounds{tree, "SFX_Enemy"};
    FinalLaser* laser = nullptr;
    std::vector<bool> modes;
};

void expect_widths(const std::vector<float>& got, const std::vector<float>& want) {
    // A shorter list would be read past its end below. The assertion leaves this helper alone; the
    // calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "strip " << i;
}

TEST(FinalLaser, ModesSetWidthsDamageAndTheFrozenCurve) {
    LaserWorld world;
    EXPECT_EQ(world.laser->get_mode(), FinalLaser::Mode::NONE);
    EXPECT_FALSE(world.area().enabled);
    world.laser->set_mode(FinalLaser::Mode::PRE);
    world.step_seconds(0.5);
    expect_widths(world.strip_widths(), {0.9f, 0.9f, 0.9f});
    EXPECT_FALSE(world.area().enabled);
    EXPECT_FALSE(world.laser->ball->is_visible());
    world.laser->set_mode(FinalLaser::Mode::ON);
    EXPECT_TRUE(world.area().enabled);
    EXPECT_TRUE(world.laser->ball->is_visible());
    world.step_seconds(0.5);
    expect_widths(world.strip_widths(), {1.8f, 1.6f, 1.4f});
    // Off: the damage stops at once, the beam narrows to nothing in 0.4 s and the curve freezes.
    world.laser->set_mode(FinalLaser::Mode::NONE);
    EXPECT_FALSE(world.area().enabled);
    // The phase is read after switching off, so any later change would mean the curve still moves.
    const float phase = world.laser->t;
    world.step_seconds(0.45);
    EXPECT_FLOAT_EQ(world.laser->t, phase);
    for (float w : world.strip_widths()) EXPECT_NEAR(w, 0.0f, 1e-3f);
    // The signal tells whether the beam is fully on: PRE reports false just as NONE does.
    EXPECT_EQ(world.modes, (std::vector<bool>{false, true, false}));
}

TEST(FinalLaser, AStraightBeamRunsAlongZAndTheDamagePointRunsFourTimesASecondInEveryMode) {
    LaserWorld world;
    world.laser->set_mode(FinalLaser::Mode::PRE);
    world.step_seconds(0.1);
    const eng::Curve3D& curve = *world.laser->path->get_curve();
    const int n = curve.get_point_count();
    const eng::Vector3 last = curve.get_point_position(n - 1);
    EXPECT_NEAR(last.x, 0.0f, 1e-5f);
    // The n points lie 30 / n apart starting from 0, so the last one stops a step short of 30; ten
    // points would end at 27.
    EXPECT_NEAR(last.z, float(n - 1) / float(n) * 30.0f, 1e-4f);
    world.laser->set_mode(FinalLaser::Mode::NONE);
    const float before = world.laser->damage->get_progress_ratio();
    world.tree.step_frames(3);
    // Three frames at four runs a second advance the ratio by 0.2. The plain difference holds as
    // long as the run does not start over in between.
    EXPECT_NEAR(world.laser->damage->get_progress_ratio() - before, 3.0f * 4.0f / 60.0f, 1e-3f);
}

TEST(FinalLaser, TheWaveFollowsItsFormula) {
    LaserWorld world;
    FinalLaser& l = *world.laser;
    l.set_amplitude(2.0f);
    l.sub_amplitude = 1.0f;
    const float t = 0.3f, w = 1.7f;
    const eng::Vector3 p = l.get_point_pos(t, w);
    // With t = 0.3 and w = 1.7 this is 2 sin(3.7) + 0.25 sin(8), about -0.812.
    EXPECT_NEAR(p.x, 2.0f * std::sin(t + 2.0f * w) + 0.25f * std::sin(4.0f * (t + w)), 1e-5f);
    EXPECT_NEAR(p.y, 0.0625f * std::cos(4.0f * (t + 2.0f * w)), 1e-5f);
    EXPECT_NEAR(p.z, w + 0.25f * std::cos(4.0f * (t + w)), 1e-5f);
    const eng::Vector3 back = l.get_point_dir(t, w, false);
    EXPECT_NEAR(back.z, -w + 0.25f * std::sin(4.0f * (t + w)), 1e-5f);
}

// The treatment (0.45, 1.75, 0.3): the main wave peaks at 1.35 at 0.525 s and is 0 by 1.75 s; the fine
// wobble peaks at 0.675 by 0.22 s and fades until 5.775 s. A squiggle started at 1.5 s rises the main
// wave to 3 in 1 s and outlives the treatment's wobble fade, which goes on setting the wobble.
TEST(FinalLaser, TheSquiggleTreatmentAndALaterSquiggleBothKeepRunning) {
    LaserWorld world;
    FinalLaser& l = *world.laser;
    std::vector<float> shares;
    l.squiggly_value.connect(eng::Callable<void(float)>([&](float v) { shares.push_back(v); }));
    // The first number is a share of the full squiggle: 0.45 of 3 gives 1.35, and 0.45 of 1.5
    // gives 0.675. The main wave peaks at 0.3 of its 1.75 s, which is 0.525 s.
    l.make_squiggly_treat(0.45f, 1.75f, 0.3f);
    world.step_seconds(0.525);
    EXPECT_NEAR(l.get_amplitude(), 1.35f, 0.03f);
    EXPECT_NEAR(l.sub_amplitude, 0.675f, 0.01f);
    world.step_seconds(1.5 - 0.525);
    l.set_squiggly(true, 1.0);
    world.step_seconds(0.5);
    EXPECT_NEAR(l.sub_amplitude, 1.5f, 0.05f);
    world.step_seconds(0.55);
    EXPECT_NEAR(l.get_amplitude(), 3.0f, 1e-3f);
    // The wobble now follows the treatment's fade, which ends at 5.775 s.
    EXPECT_LT(l.sub_amplitude, 0.675f);
    // So far 0.525 + 0.975 + 0.5 + 0.55 = 2.55 s have passed; this goes on to 5.8 s, just beyond
    // the end of the fade.
    world.step_seconds(5.8 - 2.55);
    EXPECT_NEAR(l.sub_amplitude, 0.0f, 1e-3f);
    EXPECT_NEAR(l.get_amplitude(), 3.0f, 1e-3f);
    ASSERT_FALSE(shares.empty());
    EXPECT_NEAR(shares.back(), 1.0f, 1e-3f);
}

TEST(FinalLaserMesh, ARibbonOfNoSectionsIsReportedOnceAndDrawsOne) {
    LaserWorld world;
    LogCapture log;
    world.mesh().segments = 0;
    world.laser->set_mode(FinalLaser::Mode::ON);
    world.step_seconds(0.2);
    // The laser draws for twelve frames but reports once, since the count is corrected to 1 in the
    // mesh itself. One section has two cross-sections of two points, hence the four positions.
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(world.mesh().segments, 1);
    EXPECT_EQ(world.mesh().get_mesh()->get_surface(0)->get_arrays().positions.size(), 4u);
}

}  // namespace
