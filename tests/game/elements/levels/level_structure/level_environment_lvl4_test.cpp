/*
 * Loads the level's environment scene into a small tree, drives it through static LevelEnvironment
 * calls and checks the flags, boss phase and light colour on the nodes behind them. The fixture
 * adds the scene and steps two frames before a test body goes on. The first test walks one
 * instance through its states in sequence, so a row depends on the rows before it; the second
 * writes a phase that is out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/directional_light_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/systems/environment/level_environment.h"
#include "tests/support/log_capture.h"

namespace {

struct Lvl4Environment {
    Lvl4Environment() {
        environment =
            tree.get_root()->add_child(eng::load<eng::PackedScene>(Level4_AnimationTree::ENVIRONMENT_SCENE)
                                           ->instantiate_as<LevelEnvironment>());
        level4 = dynamic_cast<Level4_AnimationTree*>(environment->_tree.get());
        tree.step_frames(2);
    }
    eng::Color sun() const { return environment->_light->get_color(); }

    eng::SceneTree tree;
    LevelEnvironment* environment = nullptr;
    Level4_AnimationTree* level4 = nullptr;
};

TEST(Level4Environment, StatesRaiseFlagsForGoodAndThePhaseIsWrittenByName) {
    Lvl4Environment w;
    ASSERT_NE(w.level4, nullptr);
    // The static calls below name no instance, so this scene has to be the main environment for
    // them to reach it.
    ASSERT_EQ(LevelEnvironment::main_environment.get(), w.environment);
    EXPECT_EQ(w.sun(), w.level4->look_outside.sun);

    struct Step {
        const char* state;  // raised through the environment, or none
        int phase;          // written through the environment, or -1
        bool inside, mid_boss, final_boss;
        const LevelLook* look;
    };
    const Level4_AnimationTree& t = *w.level4;
    // Flags add up: after "final_boss" all three are true, and the phase rows leave them so and
    // change only the look. "final_boss" is expected to show look_phases[0] before this test has
    // written a phase; LAB then selects look_phases[1].
    const Step steps[] = {
        {"inside", -1, true, false, false, &t.look_inside},
        {"mid_boss", -1, true, true, false, &t.look_mid_boss},
        {"final_boss", -1, true, true, true, &t.look_phases[0]},
        {nullptr, int(LastBossPhase::LAB), true, true, true, &t.look_phases[1]},
        {nullptr, int(LastBossPhase::CHASE), true, true, true, &t.look_phases[2]},
        {nullptr, int(LastBossPhase::DESPERATION), true, true, true, &t.look_phases[3]},
    };
    for (const Step& step : steps) {
        if (step.state) LevelEnvironment::set_state(step.state);
        if (step.phase >= 0) LevelEnvironment::set_tree_parameter("boss_phase", step.phase);
        w.tree.step_frames(1);
        EXPECT_EQ(w.level4->inside, step.inside);
        EXPECT_EQ(w.level4->mid_boss, step.mid_boss);
        EXPECT_EQ(w.level4->final_boss, step.final_boss);
        EXPECT_EQ(w.sun(), step.look->sun) << (step.state ? step.state : "phase");
    }
    // A flag once raised stays raised.
    LevelEnvironment::set_tree_parameter("inside", false);
    EXPECT_TRUE(w.level4->get("inside").as_bool());
}

TEST(Level4Environment, APhaseOutsideTheFourIsAnErrorAndKeepsThePhase) {
    Lvl4Environment w;
    LevelEnvironment::set_tree_parameter("boss_phase", 2);
    // Capture starts after the valid write of 2, so the one problem counted belongs to the 7.
    LogCapture log;
    LevelEnvironment::set_tree_parameter("boss_phase", 7);
    EXPECT_EQ(w.level4->boss_phase, 2);
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
