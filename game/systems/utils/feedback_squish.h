#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"

/// Squashes its `scaler` when a finger starts pressing and lets it spring back, overshooting, on release.
class Feedback_Squish : public eng::Clones<Feedback_Squish, eng::Node> {
public:
    eng::Vector3 squished_begin{1.5f, 0.3f, 1.5f};      ///< scale the squash jumps to
    eng::Vector3 squished_end{1.2f, 0.25f, 1.2f};       ///< scale the squash settles at
    eng::Vector3 unsquished_begin{1.15f, 1.8f, 1.15f};  ///< scale the release jumps to
    double duration_in = 0.08;                          ///< seconds of the squash
    double duration_out = 0.115;                        ///< seconds of the release across
    double duration_out_y_multiplier = 4.0;             ///< the release's height takes this much longer
    eng::Trans trans = eng::Trans::Quad;                ///< transition of the squash and the release across
    eng::Weak<eng::Node3D> scaler;                      ///< the node scaled

    /// Squashes the scaler; returns when the squash has settled (or at once when cut short by another).
    eng::Coro<> squish();
    /// Springs the scaler back to its rest scale; returns when it is back.
    eng::Coro<> unsquish();
    /// A body entered the pressing area: squash.
    void enter_body(eng::Node* body);
    /// A body left the pressing area: spring back.
    void leave_body(eng::Node* body);

    /// A squash settled.
    eng::Signal<> squished;
    /// A release ended, or was cut short by the next animation.
    eng::Signal<> unsquished;
    /// Right after each `squished` and `unsquished`.
    eng::Signal<> animated;

protected:
    // See Node::_ready
    void _ready() override;

private:
    void begin_animation();
    // Waits for the running tween: true when it ended, false when the next animation cut it short.
    eng::Coro<bool> play_tween();

    std::shared_ptr<eng::Tween> _tween;
    eng::Signal<bool> _animation_ended;
    bool _unsquish_unreported = false;
    eng::Vector3 _rest_scale{1.0f, 1.0f, 1.0f};
};
