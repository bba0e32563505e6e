/*
 * Builds circles of altars from plain button scenes and checks their spacing, turning, gradual
 * spawning and removal. The circle object decides what is added and when, while its
 * ChildrenInCircle child keeps the list of elements with their angles. The tests read that list in
 * whole degrees after stepping the tree by a given time. Destroyed altars are counted through a
 * signal, and the list is read again once frames have passed.
 */
#include "game/elements/powerups/altar/altar_revolution_circle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/log_capture.h"

namespace {

// A button scene whose instances are named after it.
std::shared_ptr<eng::PackedScene> named_scene(const std::string& name) {
    // The name is captured by value, because the scene runs this function long after the caller's
    // string may be gone.
    return std::make_shared<eng::PackedScene>([name]() -> std::unique_ptr<eng::Node> {
        auto node = std::make_unique<eng::Node3D>();
        node->set_name(name);
        return node;
    });
}

// A base class and not members of the fixture: bases are destroyed after members, so the log and
// the counter are still there when the tree goes down and its nodes signal.
struct Heard {
    LogCapture log;
    int destroyed = 0;
};

struct CircleTest : testing::Test, Heard {
    eng::SceneTree tree;
    TestLevelProvider level{tree.get_root()};

    // A fixed seed makes random draws repeat from run to run.
    CircleTest() { eng::seed(113); }
    // The list is static and outlives the tree, so without this the next test would find pointers
    // to altars of this one.
    ~CircleTest() override { AltarTweenable::visible_altars.clear(); }

    Altar_Revolution_Circle* add_circle(int amount, float arc_max, float velocity,
                                        bool spawn_on_ready = true) {
        auto circle = std::make_unique<Altar_Revolution_Circle>();
        circle->id = "carousel";
        circle->circle_radius = 5.0f;
        circle->circle_amount = amount;
        circle->circle_arc_max = arc_max;
        circle->velocity_angle = velocity;
        // With false the circle stays empty until a test calls start_spawning itself.
        circle->spawn_on_ready = spawn_on_ready;
        circle->normal_button_scene = named_scene("Normal");
        circle->add_new<ChildrenInCircle>("Circle");
        circle->altar_destroyed.connect([this] { ++destroyed; });
        return tree.get_root()->add_child(std::move(circle));
    }
    // The element angles in whole degrees, in the circle's order.
    static std::vector<int> degrees(const Altar_Revolution_Circle* circle) {
        std::vector<int> out;
        // Offsets are radians. Rounding comes before the remainder, so an angle of 359.9 degrees
        // becomes 360 and reads as 0.
        for (const auto& element : circle->get_circle()->elements)
            out.push_back(int(std::lround(eng::rad_to_deg(element.offset))) % 360);
        return out;
    }
    static std::vector<std::string> carried_names(const Altar_Revolution_Circle* circle) {
        std::vector<std::string> out;
        for (const auto& element : circle->get_circle()->elements) {
            const auto* altar = dynamic_cast<const AltarTweenable*>(element.node.get());
            const eng::Node* carried = altar ? altar->carried.get() : nullptr;
            out.push_back(carried ? carried->get_name() : "<nothing>");
        }
        return out;
    }
    // Adding 0.5 rounds to the nearest frame; a bare cast would drop one whenever the product
    // falls just under a whole number.
    void step_seconds(double seconds) { tree.step_frames(int(seconds * 60 + 0.5)); }
};

TEST_F(CircleTest, AltarsAreSpacedOverTheArcAndTurnWithTheCircleWrappingOnAPartialArc) {
    struct Case {
        int amount;
        float arc_max;
        std::vector<int> at_start;
        double seconds;
        std::vector<int> after;
    };
    // Two seconds at 45 degrees a second turn the circle by 90. On the full circle 270 becomes 360
    // and reads as 0; on the arc of 180 the last altar goes from 120 to 210 and re-enters at 30.
    const Case cases[] = {
        {4, 360.0f, {0, 90, 180, 270}, 2.0, {90, 180, 270, 0}},
        {3, 180.0f, {0, 60, 120}, 2.0, {90, 150, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Altar_Revolution_Circle* circle = add_circle(c.amount, c.arc_max, 45.0f);
        EXPECT_EQ(degrees(circle), c.at_start);
        step_seconds(c.seconds);
        EXPECT_EQ(degrees(circle), c.after);
        const auto& first = circle->get_circle()->elements.front();
        // Compares the node with the exact offset, so a list that turns while its altars stand
        // still would fail here.
        EXPECT_NEAR(first.node.get()->get_position().distance_to(
                        ChildrenInCircle::get_circle_position(5.0f, first.offset)),
                    0.0f, 1e-4f);
        for (const std::string& name : carried_names(circle)) EXPECT_EQ(name, "Normal");
        for (const auto& element : circle->get_circle()->elements)
            EXPECT_EQ(dynamic_cast<const AltarTweenable*>(element.node.get())->id, "carousel");
        // Removes this circle before the next case adds its own; the freeing takes effect in the
        // frame that follows.
        circle->queue_free();
        tree.step_frames(1);
    }
}

TEST_F(CircleTest, ExtraButtonsAreAlwaysIncludedAndTheRestIsNormal) {
    auto circle = std::make_unique<Altar_Revolution_Circle>();
    circle->circle_amount = 5;
    circle->normal_button_scene = named_scene("Normal");
    circle->extra_buttons = {named_scene("Extra1"), named_scene("Extra2")};
    std::vector<std::string> list;
    // This circle never enters the tree: the button list depends on nothing but the settings. It
    // is sorted below because the order of the buttons is not what is checked.
    for (const auto& scene : circle->get_button_list()) list.push_back(scene->instantiate()->get_name());
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"Extra1", "Extra2", "Normal", "Normal", "Normal"}));
    // Two extras against an amount of 1: no normal button is added and neither extra is cut.
    circle->circle_amount = 1;
    EXPECT_EQ(circle->get_button_list().size(), 2u) << "extras beyond the amount all stay";
}

TEST_F(CircleTest, SpawningAddsOneAltarAtTheArcStartEachTimeTheCircleHasTurnedBySpacing) {
    Altar_Revolution_Circle* circle = add_circle(4, 360.0f, 90.0f, false);
    EXPECT_TRUE(circle->get_circle()->elements.empty());
    // The first altar is there at once, before any frame runs. With a spacing of 90 degrees and 90
    // degrees a second the others follow one second apart, each joining the end of the list at
    // angle 0.
    eng::start(circle->start_spawning());
    EXPECT_EQ(degrees(circle), (std::vector<int>{0}));
    step_seconds(1.0);
    EXPECT_EQ(degrees(circle), (std::vector<int>{90, 0}));
    step_seconds(2.0);
    EXPECT_EQ(degrees(circle), (std::vector<int>{270, 180, 90, 0}));
    step_seconds(2.0);
    EXPECT_EQ(circle->get_circle()->get_size(), 4) << "four times only";
}

TEST_F(CircleTest, SpawningACircleThatDoesNotTurnAddsEveryAltarAtOnceWithAWarning) {
    Altar_Revolution_Circle* circle = add_circle(4, 360.0f, 0.0f, false);
    // At speed zero the circle would never turn by one spacing, so waiting for it could not end.
    // All four are placed evenly instead, and one problem is logged.
    eng::start(circle->start_spawning());
    EXPECT_EQ(degrees(circle), (std::vector<int>{0, 90, 180, 270}));
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(CircleTest, EachDestroyedAltarIsAnnouncedOnceAndTheCircleForgetsIt) {
    Altar_Revolution_Circle* circle = add_circle(3, 360.0f, 10.0f);
    circle->debug = true;
    // An altar without an object still takes a place, which makes four. It is the one left over at
    // the end.
    circle->add_altar(nullptr);
    EXPECT_EQ(log.last(), "[REVOLUTION CIRCLE] carousel added <nothing> to circle. 4 -> circles: " +
                              circle->get_circle()->get_angles_string());
    auto* first = dynamic_cast<AltarTweenable*>(circle->get_circle()->elements.front().node.get());
    first->destroy();
    // The repeated call must not be announced again: three altars destroyed by four calls give a
    // count of 3.
    first->destroy();
    // These indexes rely on the first altar staying in the list until a frame runs.
    for (std::size_t i = 1; i < 3; ++i)
        dynamic_cast<AltarTweenable*>(circle->get_circle()->elements[i].node.get())->destroy();
    tree.step_frames(2);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(circle->get_circle()->get_size(), 1);
}

}  // namespace
