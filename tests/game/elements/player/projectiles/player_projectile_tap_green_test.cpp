/*
 * Checks the launcher that grows, fires its shots in pairs, shrinks and frees itself. Its list of
 * bytes holds indices into its list of scenes and is used two at a time. The shots are added
 * beside the launcher and not under it, which is why they can still be counted after it is gone.
 */
#include "game/elements/player/projectiles/player_projectile_tap_green.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/elements/player/projectiles/projectile_wave_movement.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Launcher = Player_Projectile_TapGreen;

struct TapGreenTest : testing::Test, ShotFixture {
    // A shot named `name` with a swaying "Wave" child.
    static std::shared_ptr<eng::PackedScene> swaying(const std::string& name) {
        // The name is captured by value because the scene builds its shots later, when the
        // reference passed in may no longer be valid.
        return std::make_shared<eng::PackedScene>([name]() -> std::unique_ptr<eng::Node> {
            auto shot = std::make_unique<eng::Node3D>();
            shot->set_name(name);
            shot->add_new<Projectile_WaveMovement>("Wave");
            return shot;
        });
    }
    eng::Weak<Launcher> add_launcher(std::vector<std::uint8_t> indices) {
        auto launcher = std::make_unique<Launcher>();
        launcher->set_position(eng::Vector3(2, 0, 0));
        launcher->add_new<eng::Node3D>("Scale");
        launcher->proj_to_instantiate = {swaying("Left"), swaying("Right")};
        launcher->projectiles = std::move(indices);
        return elements->add_child(std::move(launcher));
    }
    int shots() const { return count_in_elements("Left") + count_in_elements("Right"); }
};

TEST_F(TapGreenTest, FiresMirroredPairsAQuarterSecondApartThenShrinksAndFreesItself) {
    const eng::Weak<Launcher> launcher = add_launcher({0, 1, 0, 1, 0});
    step(23);
    EXPECT_EQ(shots(), 0) << "still growing";
    step(2);
    EXPECT_EQ(shots(), 2);
    for (eng::Node* child : elements->get_children()) {
        auto* wave = dynamic_cast<Projectile_WaveMovement*>(child->find_child("Wave", false));
        if (!wave) continue;
        const auto* shot = dynamic_cast<eng::Node3D*>(child);
        EXPECT_FLOAT_EQ(shot->get_global_position().x, 2.0f) << "from the launcher";
        // Phase π (inverted) or 0, then one step of a cycle a second.
        const float start = child->get_name().rfind("Left", 0) == 0 ? eng::PI : 0.0f;
        // Adding a full turn before fmod keeps the result from going negative if the phase has
        // wrapped. One step adds 2π / 60, about 0.1, so 0.3 allows for two steps, while a wrongly
        // mirrored shot would be off by π.
        EXPECT_NEAR(std::fmod(wave->get_phase() - start + eng::TAU, eng::TAU), 0.0f, 0.3f)
            << child->get_name();
    }
    step(15);
    EXPECT_EQ(shots(), 4) << "the second pair 0.25 s later";
    // Long enough for a third pair to have fired 0.25 s after the second, so the unpaired fifth
    // index really is dropped.
    step(60);
    EXPECT_EQ(shots(), 4) << "a fifth index makes no pair";
    EXPECT_FALSE(launcher.get()) << "freed 1.3 s after it appeared";
}

TEST_F(TapGreenTest, AnIndexBeyondItsShotsIsAnErrorAndThatShotIsSkipped) {
    // Starts before the launcher is added, so a message logged while it joins the tree would be
    // counted too.
    LogCapture log;
    // The list has two scenes, so 0 is valid and 7 is not. The bad half of the pair must not hold
    // back the good one.
    add_launcher({0, 7});
    step(30);
    EXPECT_EQ(count_in_elements("Left"), 1);
    EXPECT_EQ(count_in_elements("Right"), 0);
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
