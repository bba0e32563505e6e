/*
 * Steps a viewer scene through its objects by key and by direct call, and reads the chosen object
 * from the container's position. The container moves opposite to the object, so the object at x =
 * -4 is shown when the container is at 4.
 */
#include "game/elements/levels/lvl_tests/test_generic_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

void press(eng::Key key, bool down) {
    eng::Input::parse_input_event(eng::InputEventKey(key, down));
}

// The scene's three objects at x = -4, 0 and 4, shown from `start`.
struct ObjectScene : testing::Test {
    void open(int start) {
        auto made =
            eng::load<eng::PackedScene>(TestGenericObject::SCENE_PATH)->instantiate_as<TestGenericObject>();
        // Set before the scene joins the tree, since the start index is applied as it starts up.
        made->_initial_index = start;
        scene = tree.get_root()->add_child(std::move(made));
        tree.step_frames(1);
    }
    float container_x() const { return scene->objs_container.get()->get_position().x; }

    LogCapture log;
    eng::SceneTree tree;
    TestGenericObject* scene = nullptr;
};

TEST_F(ObjectScene, KeysStepOncePerPressAndWrapAroundBothEnds) {
    open(0);
    EXPECT_FLOAT_EQ(container_x(), 4.0f);
    struct Step {
        eng::Key key;
        int held_frames;
        float container_x;
    };
    // The rows build on each other: from index 0, back wraps to 2 (container at -4), forward wraps
    // to 0 (4), forward gives 1 (0), and back gives 0 (4).
    const Step steps[] = {
        {eng::Key::Num1, 1, -4.0f},  // back from the first: the last
        {eng::Key::Num2, 5, 4.0f},   // held: one step, wrapping to the first
        {eng::Key::Num2, 1, 0.0f},
        {eng::Key::Num1, 1, 4.0f},
    };
    for (const Step& s : steps) {
        press(s.key, true);
        tree.step_frames(s.held_frames);
        press(s.key, false);
        // The release needs a frame of its own, or the next press of the same key might not count
        // as new.
        tree.step_frames(1);
        EXPECT_FLOAT_EQ(container_x(), s.container_x);
    }
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(ObjectScene, AStartIndexOutOfRangeWarnsOnceAndShowsTheFirst) {
    open(7);
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(scene->get_index(), 0);
    EXPECT_FLOAT_EQ(container_x(), 4.0f);
}

TEST_F(ObjectScene, AnEmptyContainerWarnsAtAPressAndMovesNothing) {
    auto made = std::make_unique<TestGenericObject>();
    // A container without children leaves no index to step to, so step() must warn and return.
    made->objs_container = made->add_new<eng::Node3D>("Empty");
    scene = tree.get_root()->add_child(std::move(made));
    tree.step_frames(1);
    scene->step(1);
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_FLOAT_EQ(container_x(), 0.0f);
}

}  // namespace
