#pragma once

#include <string_view>

#include "engine/scene/node_3d.h"

namespace eng {
class SoundBankNode;
class SoundEmitter3D;
}  // namespace eng

/// A test scene for one sound: when ready it loads its bank through its bank node, which it lets go at the
/// end of the frame, and each press of "ui_accept" posts its event.
class SoundTest : public eng::Clones<SoundTest, eng::Node3D> {
public:
    /// The scene: a camera, a light, the event's emitter and the bank node.
    static constexpr std::string_view SCENE_PATH = "res://ephemeral/sound_test";

    /// The emitter of the event played.
    eng::Weak<eng::SoundEmitter3D> event;
    /// The node that loads the event's bank.
    eng::Weak<eng::SoundBankNode> bank;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
};
