/*
 * Runs the basic character's scene at a fixed frame time and checks how its movement, presses and
 * death turn into signals and animations. The fixture adds the body to a tree and records the name
 * of each of four signals in one list, in the order they arrive. Tests clear that list between
 * phases, so what it holds belongs to the latest action.
 */
#include "game/elements/npc/npc_basic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/health/health.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct NPCBasicTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    // Members are built in order, so the log is already capturing when the scene is loaded and
    // added.
    NPC_Basic* body = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(NPC_Basic::SCENE_PATH)->instantiate_as<NPC_Basic>());
    std::vector<std::string> heard;

    NPCBasicTest() {
        for (auto [signal, name] : {std::pair{&body->start_walk, "start_walk"},
                                    {&body->end_walk, "end_walk"},
                                    {&body->pressed, "pressed"},
                                    {&body->unpressed, "unpressed"}})
            signal->connect([this, name = std::string(name)] { heard.push_back(name); });
    }
    // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30. Plain truncation could lose a frame
    // when the division lands just under a whole number.
    void run(double seconds) { tree.step_frames(int(seconds / FRAME + 0.5), FRAME); }
    void step(int frames) { tree.step_frames(frames, FRAME); }
    std::string animation() const { return body->graphic.get()->get_animation(); }
};

TEST_F(NPCBasicTest, ItWalksToItsTargetAtItsSpeedAndShowsWhatItDoes) {
    body->walk_to(eng::Vector3(3, 0, 0));
    run(0.5);
    // 2.5 units in half a second is a speed of 5, so the 3 units take 0.6 s and the next second is
    // ample. The position is then compared exactly: it must stop on the target, not near it.
    EXPECT_NEAR(body->get_position().x, 2.5f, 0.01f);
    EXPECT_EQ(animation(), "walk");
    run(1.0);
    EXPECT_EQ(body->get_position(), eng::Vector3(3, 0, 0));
    EXPECT_EQ(animation(), "idle");
    // A walk begun by walk_to sends no start_walk; that signal comes with the outside movement
    // below.
    EXPECT_EQ(heard, (std::vector<std::string>{"end_walk"}));

    // Moved from outside, it starts and stops walking.
    heard.clear();
    body->teleport_to(eng::Vector3(0, 0, 5));
    step(2);
    EXPECT_EQ(body->get_position(), eng::Vector3(0, 0, 5));  // no target any more, and no walk
    for (int i = 0; i < 10; ++i) {
        body->set_position(body->get_position() + eng::Vector3(0.05f, 0, 0));
        tree.step_frames(1, FRAME);
    }
    tree.step_frames(2, FRAME);
    EXPECT_EQ(heard, (std::vector<std::string>{"start_walk", "end_walk"}));

    // Walking wins over talking, and a press wins over cheering: the fifth row is pressed and
    // cheering and plays press_idle.
    const struct {
        bool walking, pressed, talking, cheering;
        const char* plays;
    } cases[] = {{true, false, true, false, "walk"},       {true, true, false, false, "press_walk"},
                 {false, false, true, false, "talk"},      {false, false, false, true, "talk"},
                 {false, true, false, true, "press_idle"}, {false, true, false, false, "press_idle"},
                 {false, false, false, false, "idle"}};
    for (const auto& c : cases) {
        body->pressed_count = c.pressed ? 1 : 0;
        body->is_talking = c.talking;
        // A cheer of 0 has to end the one left by an earlier row, or the last row could not show
        // idle.
        body->cheer(c.cheering ? 1.0 : 0.0);
        if (c.walking) body->set_position(body->get_position() + eng::Vector3(0.1f, 0, 0));
        tree.step_frames(1, FRAME);
        EXPECT_EQ(animation(), c.plays);
        tree.step_frames(1, FRAME);  // still, for the next case
    }
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(NPCBasicTest, PressesCountFingersAndDeathPlaysHitBeforeItGoes) {
    // The count runs 1, 2, 1, 0, -1, 0, 2. The surplus release is kept as -1, so the next press
    // only brings it back to 0 and is not heard; rising above 0 sends pressed, and falling from 1
    // to 0 sends unpressed.
    const struct {
        int add;
        const char* heard;
    } cases[] = {{1, "pressed"}, {1, ""}, {-1, ""}, {-1, "unpressed"}, {-1, ""}, {1, ""}, {2, "pressed"}};
    for (const auto& c : cases) {
        heard.clear();
        body->change_press(c.add);
        EXPECT_EQ(heard.empty() ? "" : heard.back(), std::string(c.heard)) << c.add;
    }
    EXPECT_EQ(body->pressed_count, 2);

    // The body is freed during the second run below, so only a weak reference can be asked about
    // it afterwards.
    eng::Weak<NPC_Basic> alive(body);
    dynamic_cast<Health*>(body->get_node("HitArea/Health"))->kill();
    EXPECT_TRUE(body->is_dead());
    run(0.1);
    // The press count is still 2 here, so hit also wins over the pressed animations.
    EXPECT_EQ(animation(), "hit");
    run(0.4);
    EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
