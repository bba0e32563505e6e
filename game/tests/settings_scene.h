#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/node_3d.h"

namespace eng {
class Label;
}

/// A scene of the settings at work: a pause button opens the pause menu, whose General tab holds the
/// language and graphics rows and whose Access tab holds the accessibility page. A cube turns under a
/// graphics enabler that hides it at Low, a line shows the frame rate and its cap, and pointing at a
/// widget speaks it.
class SettingsScene : public eng::Clones<SettingsScene, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/settings";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

    // Set in the scene
    eng::Weak<eng::Node3D> _cube;   ///< turns while it shows
    eng::Weak<eng::Label> _status;  ///< the frame rate, its cap and the quality

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
};
