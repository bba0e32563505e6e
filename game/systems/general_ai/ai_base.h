#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node_3d.h"
#include "game/systems/general_ai/game_element.h"

/// The base of the enemies: it turns the node's updates into three hooks, one when it becomes ready, one
/// on its first physics frame and one on every physics frame (the first included, after the start).
class AI_Base : public eng::Clones<AI_Base, GameElement> {
public:
    /// The parent as a 3-D node, taken when the element becomes ready (empty for another kind of parent).
    eng::Weak<eng::Node3D> parent;
    /// Set on the first physics frame.
    bool ai_started_yet = false;

    /// Emitted by the start hook.
    eng::Signal<> ai_started;

protected:
    /// The element became ready.
    virtual void ai_ready() {}
    /// The first physics frame; overrides call it, for `ai_started`.
    virtual void ai_start() { ai_started.emit(); }
    /// Every physics frame.
    virtual void ai_physics_process(double /*delta*/) {}

    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
};
