/*
 * Runs the final boss inside a small level and checks its phases, its health wait, the mirroring
 * of its sprites, its camera frame, its animation wait and its damage key. Each test builds its
 * own FrameWorld, which adds the environment before the boss, then changes the boss through its
 * public members and steps the tree so that per-frame code can react. Reported problems are
 * counted through LogCapture, which has to exist before the code that may log. The last test also
 * replaces the global tick source and has to give it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/coro/coro.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

// The final boss in a level with the last level's environment.
struct FrameWorld {
    // With phase_nodes = 2 the list ends at index 1, so phase 2 has no node to show.
    explicit FrameWorld(int phase_nodes = 3) {
        auto* environment =
            world.level->add_child(eng::load<eng::PackedScene>(Level4_AnimationTree::ENVIRONMENT_SCENE)
                                       ->instantiate_as<LevelEnvironment>());
        // The cast gives null when the environment's tree is of another type, so a test that reads
        // level4 has to check it first.
        level4 = dynamic_cast<Level4_AnimationTree*>(environment->_tree.get());
        auto scene = eng::load<eng::PackedScene>(Boss_Final::SCENE_PATH)->instantiate_as<Boss_Final>();
        // Resized before add_child, so the boss already has the shortened list when it enters the
        // tree.
        scene->zur_phases.resize(std::size_t(phase_nodes));
        boss = world.level->add_child(std::move(scene));
        world.tree.step_frames(1);
    }

    // Owns the nodes that the two pointers below refer to, so they are valid for as long as this
    // struct lives.
    LevelWorld world;
    Level4_AnimationTree* level4 = nullptr;
    Boss_Final* boss = nullptr;
};

TEST(BossFinalFrame, EachPhaseShowsItsZurAndTheLookFollowsFromTheLab) {
    FrameWorld w;
    ASSERT_NE(w.level4, nullptr);
    EXPECT_EQ(w.level4->boss_phase, int(LastBossPhase::INTRO_BLACK));
    const struct {
        int phase;
        LastBossPhase look;
    } cases[] = {{0, LastBossPhase::LAB}, {1, LastBossPhase::CHASE}, {2, LastBossPhase::DESPERATION}};
    for (const auto& c : cases) {
        w.boss->set_phase(c.phase);
        EXPECT_EQ(w.level4->boss_phase, int(c.look)) << c.phase;
        // All three nodes are checked after each change, so a node left visible from the phase
        // before is noticed too.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.boss->zur_phases[i]->is_visible(), i == c.phase) << c.phase;
    }
}

TEST(BossFinalFrame, AMissingPhaseNodeIsOneErrorAndIsSkipped) {
    LogCapture log;
    FrameWorld w(2);
    // The one error is there as soon as the world is built. The same count at the end shows that
    // set_phase(2) adds no second one.
    EXPECT_EQ(log.problems.size(), 1u);
    w.boss->set_phase(2);
    EXPECT_FALSE(w.boss->zur_phases[0]->is_visible());
    EXPECT_FALSE(w.boss->zur_phases[1]->is_visible());
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST(BossFinalFrame, ThePercentageWaitEndsAtTheThresholdItself) {
    FrameWorld w;
    Health* health = w.boss->boss_health.get();
    health->damage_reduction = 0.0f;
    bool ended = false;
    // The callable comes second in the sequence, so the flag turns true only once the wait before
    // it has finished.
    w.world.level->cmd(cmd_sequence({w.boss->cmd_wait_for_percentage(0.65f),
                                     cmd_callable(eng::Callable<void()>([&ended] { ended = true; }))}));
    health->set_health(health->get_max_amount() * 0.66f);
    w.world.tree.step_frames(2);
    EXPECT_FALSE(ended);
    // Exactly 0.65 has to end the wait while 0.66 did not, so the comparison includes the
    // threshold.
    health->set_health(health->get_max_amount() * 0.65f);
    w.world.tree.step_frames(2);
    EXPECT_TRUE(ended);
}

TEST(BossFinalFrame, ZurIsMirroredRightOfTheMiddleOnly) {
    FrameWorld w;
    // The two sprites stand on opposite sides: at x = -1 only zur_2 is flipped, at x = 1 only
    // zur_1, and at 0 neither.
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        w.boss->zur_1->set_global_position(eng::Vector3(x, 0, 0));
        w.boss->zur_2->set_global_position(eng::Vector3(-x, 0, 0));
        w.world.tree.step_frames(1);
        EXPECT_EQ(w.boss->zur_1->is_flipped_h(), x > 0.0f) << x;
        EXPECT_EQ(w.boss->zur_2->is_flipped_h(), -x > 0.0f) << x;
    }
}

TEST(BossFinalFrame, TheFollowingFrameTravelsWithTheCamera) {
    FrameWorld w;
    eng::Node3D* frame = w.boss->camera_follow.get();
    const eng::Vector3 start = frame->get_global_position();
    w.boss->follow_camera = true;
    w.world.level->cmd(w.world.cam->cmd_speed(-6.0f, 0.0));
    w.world.step_seconds(1.0);
    const eng::Vector3 moved = frame->get_global_position() - start;
    EXPECT_NEAR(moved.z, w.world.cam->get_pos().z, 0.2f);
    // Keeps the comparison above from passing with a frame and a camera that both stood still.
    EXPECT_LT(moved.z, -4.0f);
}

// The coroutine owns its copy of anim across the suspension, but done is a reference, so the
// caller's flag has to outlive the wait.
eng::Coro<> play_then(Boss_Final* boss, eng::AnimatedSprite3D* sprite, std::string anim, bool& done) {
    co_await boss->play_animation(sprite, std::move(anim), "idle");
    done = true;
}

TEST(BossFinalFrame, PlayAnimationEndsWhenALoopLoopsOrAOneShotFinishesAndOnAMissingOne) {
    FrameWorld w;
    eng::AnimatedSprite3D* zur = w.boss->zur_3.get();
    const struct {
        const char* anim;
        bool warns;
    } cases[] = {{"pre_defeat", false}, {"defeat", false}, {"no_such_animation", true}};
    for (const auto& c : cases) {
        LogCapture log;
        bool done = false;
        eng::start(play_then(w.boss, zur, c.anim, done), w.boss);
        w.world.step_seconds(4.0);
        EXPECT_TRUE(done) << c.anim;
        EXPECT_EQ(zur->get_animation(), "idle") << c.anim;
        EXPECT_EQ(log.problems.size(), c.warns ? 1u : 0u) << c.anim;
        // Puts the sprite back to idle for the next case even when the check above did not hold.
        zur->play("idle");
    }
}

}  // namespace

namespace {

// The health's immunity windows run on the real-time clock: a clock that moves 100 ms a frame lets every
// frame's hit land.
struct SteadyClock {
    SteadyClock() {
        // Each read of the ticks moves the time on by 100 ms. The callback holds this object's
        // address, so the object must stay where it is while the source is set.
        eng::Time::set_ticks_source([this] { return now_usec += 100'000; });
    }
    // Takes the callback away before the object it points to is gone.
    ~SteadyClock() { eng::Time::set_ticks_source(nullptr); }
    std::uint64_t now_usec = 1'000'000;
};

void press(eng::Key key, bool down) {
    eng::Input::parse_input_event(eng::InputEventKey(key, down));
}

TEST(BossFinalFrame, HoldingTheDamageKeyTakesAHundredthEveryFrameAndNoKeySetTakesNothing) {
    FrameWorld w;
    SteadyClock clock;  // after the world, whose own clock follows its frames
    Health* health = w.boss->boss_health.get();
    const float max = health->get_max_amount();
    w.world.tree.step_frames(5);
    // Ten frames at a hundredth of the maximum each make 0.1. In the last case the key goes down
    // and up with no frame between, which costs nothing.
    const struct {
        eng::Key chosen;
        int frames;
        float lost;
    } cases[] = {{eng::Key::None, 10, 0.0f}, {eng::Key::J, 10, 0.1f}, {eng::Key::J, 0, 0.0f}};
    for (const auto& c : cases) {
        w.boss->key_to_damage_cheat = c.chosen;
        const float before = health->get_health();
        press(eng::Key::J, true);
        w.world.tree.step_frames(c.frames);
        press(eng::Key::J, false);
        // These frames still count in the loss measured below, so damage that went on after the
        // release would show.
        w.world.tree.step_frames(3);
        EXPECT_NEAR(before - health->get_health(), c.lost * max, max * 1e-4f) << c.frames;
    }
}

}  // namespace
