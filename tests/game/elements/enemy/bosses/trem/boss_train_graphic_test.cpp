/*
 * Sets progress values on the train's graphic and checks what they do to the cannon, its lights
 * and the smoke pillars. The fixture puts the graphic alone in a scene tree and counts the start
 * and end signals of the pillars, added up by pair. The cannon test depends only on the value just
 * set, while the smoke test depends on the order of its steps, because the graphic compares new
 * progress with the last.
 */
#include "game/elements/enemy/bosses/trem/boss_train_graphic.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/vfx/vfx_smoke_pillar/vfx_smoke_pillar.h"

namespace {

struct GraphicTest : testing::Test {
    GraphicTest() {
        graphic = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Boss_Trem_Graphic::SCENE_PATH)->instantiate_as<Boss_Trem_Graphic>());
        tree.step_frames(1);
        for (int k = 0; k < Boss_Trem_Graphic::SMOKE_PAIRS; ++k)
            for (const bool right : {true, false}) {
                VFX_Smoke_Pillar* pillar = graphic->get_pillar(k, right);
                // Both pillars of a pair add to the same slot, so one rise of a whole pair counts
                // as 2.
                pillar->started.connect(pillar, [this, k] { ++starts[std::size_t(k)]; });
                pillar->began_ending.connect(pillar, [this, k] { ++ends[std::size_t(k)]; });
            }
    }

    eng::SceneTree tree;
    Boss_Trem_Graphic* graphic = nullptr;
    std::array<int, 4> starts{};
    std::array<int, 4> ends{};
};

TEST_F(GraphicTest, TheCannonTiltsOnACurveAndItsLightsComeOnQuarterByQuarter) {
    const struct {
        float r;
        float degrees;
        // The angle is -60 degrees times r to the power 3.8: 0.5 gives 0.072, so about -4.3
        // degrees. Progress above 1 is held at 1, which is why 1.5 gives the same row as 1.0.
        int lights;
    } cases[] = {{0.0f, 0.0f, 0},   {0.19f, -60.0f * std::pow(0.19f, 3.8f), 1},
                 {0.5f, -4.3f, 2},  {0.7f, -60.0f * std::pow(0.7f, 3.8f), 3},
                 {1.0f, -60.0f, 4}, {1.5f, -60.0f, 4}};
    for (const auto& c : cases) {
        graphic->set_cannon_progress(c.r);
        EXPECT_NEAR(eng::rad_to_deg(graphic->get_cannon()->get_rotation().x), c.degrees, 0.05f) << c.r;
        int lit = 0;
        for (int k = 0; k < 4; ++k) lit += graphic->get_light(k)->is_visible() ? 1 : 0;
        EXPECT_EQ(lit, c.lights) << c.r;
        EXPECT_NEAR(graphic->get_light_ball_material()->get_emission_energy(),
                    std::pow(std::clamp(c.r, 0.0f, 1.0f), 3.8f), 1e-4f);
    }
}

TEST_F(GraphicTest, SmokePairsRiseAndSinkByTheQuartersTheProgressCrosses) {
    const struct {
        float progress;
        std::array<int, 4> starts;
        // Counts add up over the steps. Repeating 1.0 changes nothing, 0.3 sinks all pairs but the
        // first, and 0.4 raises the second again, taking its starts from 2 to 4.
        std::array<int, 4> ends;
    } steps[] = {{1.0f, {2, 2, 2, 2}, {0, 0, 0, 0}},
                 {1.0f, {2, 2, 2, 2}, {0, 0, 0, 0}},
                 {0.3f, {2, 2, 2, 2}, {0, 2, 2, 2}},
                 {0.4f, {2, 4, 2, 2}, {0, 2, 2, 2}}};
    for (const auto& s : steps) {
        graphic->set_smoke_progress(s.progress);
        // A pillar takes the next change only once its background layer has followed the last one.
        tree.step_frames(30);
        EXPECT_EQ(starts, s.starts) << s.progress;
        EXPECT_EQ(ends, s.ends) << s.progress;
        EXPECT_EQ(graphic->old_smoke_progress, s.progress);
    }
}

}  // namespace
