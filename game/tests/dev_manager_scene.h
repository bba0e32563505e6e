#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

/// A scene that shows the developer tools at work: once the developer manager has initialised it turns
/// the tools on, shows the overlay with its debug boxes (the process and physics frame numbers nested
/// under "Demo/Frames", the mouse position under "Demo/Mouse") and the pause menu's root section beside
/// it, with the Credits, Info and Dev pages; the mouse wheel scrolls the menu. A label shows, live, whether
/// the player is immune, how often each shortcut was pressed and the test-build profile in force.
class DevManagerScene : public eng::Clones<DevManagerScene, eng::Node> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/dev_manager";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_input
    void _input(const eng::InputEvent& event) override;

private:
    eng::Coro<> show_tools();
    std::string process_frame_text() const;
    std::string physics_frame_text() const;
    std::string mouse_text() const;

    eng::Weak<eng::Label> _state;
    eng::Vector2 _mouse;
    int _finish_presses = 0;
    int _skip_presses = 0;
};
