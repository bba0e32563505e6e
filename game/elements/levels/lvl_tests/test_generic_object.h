#pragma once

#include <string_view>

#include "engine/scene/node_3d.h"

/// A test scene that shows the objects of a container one at a time at x = 0: key 1 steps to the previous
/// object and key 2 to the next, once per press, wrapping around both ends.
class TestGenericObject : public eng::Clones<TestGenericObject, eng::Node3D> {
public:
    /// The scene: a row of three objects with its own camera and light.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_tests/test_generic_object";

    /// The container whose children are the objects.
    eng::Weak<eng::Node3D> objs_container;
    /// The object shown first.
    int _initial_index = 0;

    /// The object shown now.
    int get_index() const { return _index; }
    /// Steps `by` objects on (negative: back), wrapping, and moves the container to show it.
    void step(int by);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void _show();

    int _index = 0;
    bool _armed = true;
};
