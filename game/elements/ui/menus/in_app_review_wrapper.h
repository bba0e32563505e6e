#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"
#include "engine/services/in_app_review_plugin.h"

/// Drives the store's in-app review plugin, its child: prepares the review request early and launches the
/// review flow when asked, giving up on a step the plugin does not answer within `time_out_time`.
class InAppReviewWrapper : public eng::Clones<InAppReviewWrapper, eng::Node> {
public:
    /// The state of one step.
    enum class State { None, Processing, Ready, Error };

    /// The time-out of each wait, in seconds.
    double time_out_time = 0.1;
    /// Preparing the review request.
    State info_state = State::None;
    /// Launching the review flow.
    State flow_state = State::None;

    /// Asks the plugin for the review request.
    void prepare_review_flow();
    /// Launches the review flow (preparing it first when nothing did); ends one frame after the launch, or
    /// at a time-out.
    eng::Coro<> launch_review_flow();

    /// The review request has been prepared.
    eng::Signal<> done;

protected:
    // See Node::_ready
    void _ready() override;

private:
    // The plugin: the last such child, found on first use.
    eng::InAppReviewPlugin* plugin();
    // Whether more than the time-out has passed since `mark` on the millisecond clock.
    bool timed_out(std::uint64_t mark) const;

    eng::Weak<eng::InAppReviewPlugin> _plugin;
    bool _looked_for_plugin = false;
};
