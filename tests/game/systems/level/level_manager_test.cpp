#include "game/systems/level/level_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/str.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_set.h"
#include "game/systems/level/level_transition.h"
#include "tests/support/log_capture.h"

namespace {

// What happened, in order: signals of the manager, levels becoming ready and leaving, the manager's lines.
std::vector<std::string> g_trace;

// A level that reports becoming ready (with the description it reads) and leaving.
class TraceLevel : public eng::Clones<TraceLevel, Level> {
protected:
    // Reads the manager's current info at this moment, so the trace shows that the info already
    // belongs to the new level when its scene becomes ready; with no manager or no info the id is
    // empty.
    void _ready() override {
        const LevelManager* manager = LevelManager::instance.get();
        const std::string id =
            manager && manager->current_level_info ? manager->current_level_info->lvl_id : "";
        g_trace.push_back(eng::str("ready ", get_name(), " reading ", id));
        // Keeps running, so a played level does not finish by itself.
        cmd(Level::CMD::NopEternally());
    }
    void _exit_tree() override {
        Level::_exit_tree();
        g_trace.push_back(eng::str("gone ", get_name()));
    }
};

constexpr const char* SCENE_A = "res://tests/level_manager/lvl_a";
constexpr const char* SCENE_B = "res://tests/level_manager/lvl_b";
constexpr const char* SET_PATH = "res://tests/level_manager/lvl_set";
constexpr const char* NOT_A_LEVEL = "res://tests/level_manager/lvl_not_a_level";

std::unique_ptr<eng::Node> trace_level(const char* name) {
    auto level = std::make_unique<TraceLevel>();
    level->set_name(name);
    return level;
}

// These objects register their paths during static initialisation, before a test runs, so loading
// by path reaches the factories given here.
const eng::SceneRegistration scene_a{SCENE_A, [] { return trace_level("A"); }};
const eng::SceneRegistration scene_b{SCENE_B, [] { return trace_level("B"); }};
const eng::ResourceRegistration set_registration{SET_PATH, [] {
                                                     auto set = std::make_shared<LevelSet>();
                                                     set->parent_level = eng::load<eng::PackedScene>(SCENE_A);
                                                     set->sub_levels = {eng::load<eng::PackedScene>(SCENE_B)};
                                                     return set;
                                                 }};
const eng::ResourceRegistration empty_set{"res://tests/level_manager/empty_set",
                                          [] { return std::make_shared<LevelSet>(); }};
// Can be loaded but is neither a scene nor a level set, which is the failure the "not a level"
// case needs.
const eng::ResourceRegistration not_a_level{NOT_A_LEVEL, [] { return std::make_shared<LevelInfo>(); }};

std::shared_ptr<LevelInfo> info(const std::string& id, const std::string& path) {
    auto made = std::make_shared<LevelInfo>();
    made->lvl_id = id;
    made->lvl_resource_path = path;
    return made;
}

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        manager = tree.add_singleton(
            eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate_as<LevelManager>());
        tree.change_scene(std::make_unique<eng::Node>());
        for (auto* signal : {&manager->transition_started, &manager->transition_ended,
                             &manager->level_started, &manager->removing_current_level}) {
            const std::string name = signal == &manager->transition_started ? "transition_started"
                                     : signal == &manager->transition_ended ? "transition_ended"
                                     : signal == &manager->level_started    ? "level_started"
                                                                            : "removing_current_level";
            // Captures by value: name dies at the end of this pass, while the handler lives on.
            signal->connect(manager, [name] { g_trace.push_back(name); });
        }
        log_listener = eng::Log::add_listener([](const eng::LogLine& line) {
            // Only the manager's own lines enter the trace; other log output would break the exact
            // comparison.
            if (line.text.starts_with("[LEVEL MANAGER]")) g_trace.push_back(line.text);
        });
        tree.step_frames(1);
    }
    // The listener is registered with the log, not with the tree; left in place, it would add the
    // same lines to the trace again in later tests.
    void TearDown() override { eng::Log::remove_listener(log_listener); }

    // Steps until `done` holds, at most `limit` frames (the loader thread takes as many as it takes);
    // answers whether it held.
    template <class F>
    bool step_until(F done, int limit = 100000) {
        // The condition is checked before each step, so one that already holds costs no frame; the
        // last evaluation gives the answer even when the limit ran out.
        for (int i = 0; i < limit && !done(); ++i) tree.step(1.0 / 60.0);
        return done();
    }
    // Opens `level_info` directly and steps until the change has ended.
    void open(std::shared_ptr<LevelInfo> level_info) {
        eng::start(manager->change_level_by_info(std::move(level_info)));
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(step_until([&] { return !manager->is_changing_level(); }));
    }
    Level* level() const { return manager->current_level.get(); }

    LogCapture log;
    eng::SceneTree tree;
    LevelManager* manager = nullptr;
    int log_listener = 0;
};

TEST_F(LevelManagerTest, ASwapSavesFreesTheOldLevelBeforeTheNewOneExistsAndPlaysIt) {
    open(info("a", SCENE_A));
    // The cast is to a reference, so a different backend throws here instead of giving null.
    auto& sound = dynamic_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
    sound.clear();
    // Drops the trace of opening A, leaving the swap alone to compare.
    g_trace.clear();
    open(info("b", SCENE_B));

    // Saving comes before the removal signal, and A is gone before B is instantiated, so the two
    // levels are not in the tree together. B is ready before it is played, and transition_ended
    // closes the sequence.
    const std::vector<std::string> expected = {"transition_started",
                                               "[LEVEL MANAGER] Will save and wait for it",
                                               "removing_current_level",
                                               "[LEVEL MANAGER] Will remove current level!",
                                               "gone A",
                                               "[LEVEL MANAGER] Will instantiate new level!",
                                               "ready B reading b",
                                               "[LEVEL MANAGER] Will play new level!",
                                               "level_started",
                                               "transition_ended"};
    EXPECT_EQ(g_trace, expected);
    const std::vector<std::string> calls = sound.calls();
    EXPECT_NE(
        std::find(calls.begin(), calls.end(),
                  eng::str("state ", ZK::STATES::GAMEPLAY::GROUP, " = ", ZK::STATES::GAMEPLAY::STATE::NONE)),
        calls.end())
        << "the gameplay state is reset";
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->get_name(), "B");
    EXPECT_TRUE(level()->is_level_ready());
    EXPECT_EQ(level()->get_parent(), manager->_level_viewport.get());
    EXPECT_EQ(manager->current_level_info->lvl_id, "b");
    EXPECT_FLOAT_EQ(manager->loading_progress, 1.0f);
    EXPECT_TRUE(manager->is_visible());
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(LevelManagerTest, ALevelSetPlaysItsParentSceneWithItsSubLevelsFromTheStartingScene) {
    auto set_info = info("set", SET_PATH);
    // B is passed as the starting scene, yet the level played is the set's parent A, with B as its
    // one sub-level.
    eng::start(manager->change_level_by_info(set_info, eng::load<eng::PackedScene>(SCENE_B)));
    ASSERT_TRUE(step_until([&] { return !manager->is_changing_level(); }));
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->get_name(), "A");
    ASSERT_EQ(level()->get_sub_levels().size(), 1u);
    EXPECT_EQ(level()->get_sub_levels()[0], eng::load<eng::PackedScene>(SCENE_B));
}

TEST_F(LevelManagerTest, AChangeFromAPausedTreeUnpausesWhenTheLevelIsPlayed) {
    tree.set_paused(true);
    bool paused_at_start = false;
    // Samples the flag inside the signal, because checking after the change could not tell whether
    // unpausing came before or after level_started.
    manager->level_started.connect(manager, [&] { paused_at_start = tree.is_paused(); });
    open(info("a", SCENE_A));
    EXPECT_FALSE(paused_at_start) << "unpaused before level_started";
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(LevelManagerTest, TheElementsNodeIsMadeUnderTheCurrentLevelAndAnewForTheNextLevel) {
    EXPECT_EQ(manager->get_topmost_node(), nullptr) << "no level";
    open(info("a", SCENE_A));
    eng::Node3D* first = manager->get_topmost_node();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_name(), "elements");
    EXPECT_EQ(first->get_parent(), level());
    // A second call returns the same node, so it is made once per level.
    EXPECT_EQ(manager->get_topmost_node(), first);
    open(info("b", SCENE_B));
    // Checked by its parent, not against first, which was a child of the level that has been
    // replaced.
    eng::Node3D* second = manager->get_topmost_node();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_parent(), level());
    EXPECT_EQ(CurrentLevelProvider::current.get(), manager);
}

TEST_F(LevelManagerTest, TheTransitionReportsItsEndWhenUncoveringBeginsOrOnceUncovered) {
    for (const bool as_soon_as_outing : {true, false}) {
        SCOPED_TRACE(as_soon_as_outing);
        auto transition = eng::load<eng::PackedScene>(LevelTransition::SCENE_PATH);
        g_trace.clear();
        bool ended = false;
        // The handler refers to this pass's ended, so it must be disconnected before the pass is
        // over.
        const auto id = manager->transition_ended.connect(manager, [&] { ended = true; });
        // The scene's setting, as another transition scene would set it.
        auto made = transition->instantiate_as<LevelTransition>();
        made->inform_ended_as_soon_as_outing = as_soon_as_outing;
        LevelTransition* cover = tree.get_root()->add_child(std::move(made));
        // The cover frees itself, so its lifetime is followed through a weak reference; the raw
        // pointer may be used only while that is valid.
        eng::Weak<LevelTransition> alive = cover;
        eng::start(cover->transition_in(info("a", SCENE_A)));
        EXPECT_TRUE(manager->is_transitioning);
        EXPECT_EQ(cover->input_blocker.get()->get_mouse_filter(), eng::Control::MouseFilter::Stop);
        ASSERT_TRUE(step_until([&] { return ended; }));
        // With true, the end comes while the cover is still uncovering and alive; with false it
        // comes when the cover is no longer valid.
        EXPECT_EQ(eng::is_instance_valid(alive, false), as_soon_as_outing)
            << "still uncovering when the end is reported";
        if (as_soon_as_outing) {
            EXPECT_EQ(cover->get_state(), Switch_Oning_Offing_AnimationPlayer::State::Offing);
            EXPECT_EQ(cover->input_blocker.get()->get_mouse_filter(), eng::Control::MouseFilter::Ignore);
        }
        EXPECT_TRUE(step_until([&] { return !alive.get(); }));
        manager->transition_ended.disconnect(id);
    }
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(LevelManagerTest, ASecondTransitionDuringAChangeFreesItselfAndTheFirstFinishes) {
    auto transition = eng::load<eng::PackedScene>(LevelManager::LEVEL_TRANSITION);
    eng::start(manager->change_with_transition(transition, info("a", SCENE_A)));
    // Two frames put the first transition under way, so the second arrives while the manager is
    // busy.
    tree.step_frames(2);
    eng::start(manager->change_with_transition(transition, info("b", SCENE_B)));
    EXPECT_EQ(log.count("[Level Transition] Trying to transition when already trasitioning. Will ignore"), 1);
    ASSERT_TRUE(step_until([&] { return !manager->is_transitioning && !manager->is_changing_level(); }));
    // The change may be over before the covers are; these extra frames let them finish uncovering
    // and free themselves.
    tree.step_frames(60);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->get_name(), "A");
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "level_started"), 1);
    EXPECT_EQ(tree.get_root()->find_children_of_type<LevelTransition>().size(), 0u) << "both covers are gone";
}

TEST_F(LevelManagerTest, ADirectChangeWhileOneRunsIsRefused) {
    eng::start(manager->change_level_by_info(info("a", SCENE_A)));
    // No frame passes between the two starts: the first marks the manager as changing before it
    // first suspends.
    eng::start(manager->change_level_by_info(info("b", SCENE_B)));
    EXPECT_EQ(log.count("[LEVEL MANAGER] Already changing level, will ignore!"), 1);
    ASSERT_TRUE(step_until([&] { return !manager->is_changing_level(); }));
    EXPECT_EQ(level()->get_name(), "A");
    // The signal comes even though no level was open before, so one change counts as one.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "removing_current_level"), 1) << "one swap";
}

TEST_F(LevelManagerTest, InformingTwiceOrWithoutATransitionIsRefused) {
    manager->inform_transition_ended();
    EXPECT_EQ(log.count("[LEVEL MANAGER] Wasn't transitioning, will ignore!"), 1);
    manager->inform_transition_started();
    manager->inform_transition_started();
    EXPECT_EQ(log.count("[LEVEL MANAGER] Already transitioning, will ignore!"), 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "transition_started"), 1);
    EXPECT_TRUE(manager->is_transitioning);
}

// A change that cannot open its level is reported and opens the hub in the same cover.
TEST_F(LevelManagerTest, ALevelThatCannotBeOpenedIsReportedAndTheHubOpensInstead) {
    open(info("a", SCENE_A));
    // Kept only to compare addresses; it is not dereferenced, since that level is replaced in the
    // first case.
    Level* before = level();
    struct Case {
        const char* what;
        std::shared_ptr<LevelInfo> level_info;
    };
    // Three ways to fail: a path that nothing is registered for, a resource of the wrong type, and
    // a level set without a parent level.
    const Case cases[] = {{"missing", info("x", "res://tests/level_manager/no_such_level")},
                          {"not a level", info("y", NOT_A_LEVEL)},
                          {"empty set", info("z", "res://tests/level_manager/empty_set")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise a report from an earlier case would stay in the list.
        log.problems.clear();
        tree.set_paused(true);
        auto transition = eng::load<eng::PackedScene>(LevelManager::LEVEL_TRANSITION);
        eng::start(manager->change_with_transition(transition, c.level_info));
        ASSERT_TRUE(step_until([&] { return !manager->is_transitioning; }));
        EXPECT_FALSE(tree.is_paused());
        ASSERT_NE(level(), nullptr);
        EXPECT_NE(level(), before);
        EXPECT_EQ(manager->current_level_info->get_path(), LevelManager::HUB_LEVEL_INFO);
        const std::string named =
            "[LEVEL MANAGER] Could not open the level " + c.level_info->lvl_resource_path;
        // Searched for among all problems, so other lines logged by the failed load do not matter.
        EXPECT_NE(std::find(log.problems.begin(), log.problems.end(), named), log.problems.end());
    }
}

}  // namespace
