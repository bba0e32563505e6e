/*
 * Answers two kinds of request with scripted outcomes, either inside the call or from _process
 * after a countdown; Never emits nothing.
 */
#include "engine/services/fake_in_app_review_plugin.h"

namespace eng {

void FakeInAppReviewPlugin::answer_info() {
    if (_info.answer == Answer::Success)
        review_info_generated.emit();
    else if (_info.answer == Answer::Failure)
        review_info_generation_failed.emit();
}

void FakeInAppReviewPlugin::answer_flow() {
    if (_flow.answer == Answer::Success)
        review_flow_launched.emit();
    else if (_flow.answer == Answer::Failure)
        review_flow_launch_failed.emit();
}

void FakeInAppReviewPlugin::generate_review_info() {
    ++_info_requests;
    // Copies the settings, so later changes don't affect this request; a new call replaces one
    // still waiting.
    _info = {info_answer, info_frames};
    if (info_frames > 0) return;
    _info.frames_left = -1;
    answer_info();
}

void FakeInAppReviewPlugin::launch_review_flow() {
    ++_flow_launches;
    _flow = {flow_answer, flow_frames};
    if (flow_frames > 0) return;
    _flow.frames_left = -1;
    answer_flow();
}

void FakeInAppReviewPlugin::_process(double) {
    if (_info.frames_left > 0 && --_info.frames_left == 0) {
        // Reset before emitting, so a handler that asks again keeps its new countdown. With 2
        // frames, the second _process call answers.
        _info.frames_left = -1;
        answer_info();
    }
    if (_flow.frames_left > 0 && --_flow.frames_left == 0) {
        _flow.frames_left = -1;
        answer_flow();
    }
}

}  // namespace eng
