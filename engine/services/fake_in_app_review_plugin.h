#pragma once

#include "engine/services/in_app_review_plugin.h"

namespace eng {

/// A scripted review plugin for tests: each call is answered with the chosen outcome, inside the call or
/// after a number of process frames.
class FakeInAppReviewPlugin : public Clones<FakeInAppReviewPlugin, InAppReviewPlugin> {
public:
    /// How a call is answered.
    enum class Answer { Success, Failure, Never };

    /// The answer to `generate_review_info`.
    Answer info_answer = Answer::Success;
    /// The process frames `generate_review_info` takes to be answered (0: inside the call).
    int info_frames = 0;
    /// The answer to `launch_review_flow`.
    Answer flow_answer = Answer::Success;
    /// The process frames `launch_review_flow` takes to be answered (0: inside the call).
    int flow_frames = 0;

    /// How many times the review request was asked for.
    int get_info_requests() const { return _info_requests; }
    /// How many times the flow was launched.
    int get_flow_launches() const { return _flow_launches; }

    // See InAppReviewPlugin::generate_review_info
    void generate_review_info() override;
    // See InAppReviewPlugin::launch_review_flow
    void launch_review_flow() override;

protected:
    void _process(double delta) override;

private:
    struct Pending {
        Answer answer = Answer::Never;
        int frames_left = -1;  ///< -1 while nothing waits
    };
    void answer_info();
    void answer_flow();

    Pending _info;
    Pending _flow;
    int _info_requests = 0;
    int _flow_launches = 0;
};

}  // namespace eng
