#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace eng {

/// A store's in-app review flow as its plugin node offers it: preparing the review request, then launching
/// the flow. Each call returns at once and is answered by one of its two signals, possibly inside the call.
class InAppReviewPlugin : public Node {
public:
    /// Prepares the review request.
    virtual void generate_review_info() = 0;
    /// Shows the store's review flow over the game.
    virtual void launch_review_flow() = 0;

    /// The review request is ready.
    Signal<> review_info_generated;
    /// The review request could not be prepared.
    Signal<> review_info_generation_failed;
    /// The review flow was shown.
    Signal<> review_flow_launched;
    /// The review flow could not be shown.
    Signal<> review_flow_launch_failed;
};

}  // namespace eng
