/*
 * Runs a review request in two steps, each with its own state: generating the request, then
 * launching the flow. The plugin answers through signals connected in `_ready`, which only change
 * the states, and the coroutine watches these frame by frame until they change or time runs out.
 * Preparing early is optional, since launching does it when the state is still `None`.
 */
#include "game/elements/ui/menus/in_app_review_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"

eng::InAppReviewPlugin* InAppReviewWrapper::plugin() {
    // The flag is set before the search, so a missing plugin is reported once and not on every
    // call.
    if (!_looked_for_plugin) {
        _looked_for_plugin = true;
        for (eng::Node* child : get_children())
            if (auto* found = dynamic_cast<eng::InAppReviewPlugin*>(child)) _plugin = found;
        if (!_plugin.get())
            eng::push_error("[IN APP REVIEW] The wrapper has no review plugin among its children");
    }
    return _plugin.get();
}

void InAppReviewWrapper::_ready() {
    info_state = State::None;
    flow_state = State::None;
    eng::InAppReviewPlugin* review = plugin();
    if (!review) return;
    review->review_info_generated.connect(this, [this] {
        eng::print("[IN APP REVIEW] Generation SUCCESS!");
        info_state = State::Ready;
        done.emit();
    });
    review->review_info_generation_failed.connect(this, [this] {
        eng::print("[IN APP REVIEW] Generation FAIL!");
        info_state = State::Error;
    });
    review->review_flow_launched.connect(this, [this] {
        eng::print("[IN APP REVIEW] Flow launch SUCCESS!!");
        flow_state = State::Ready;
    });
    review->review_flow_launch_failed.connect(this, [this] {
        eng::print("[IN APP REVIEW] Flow launch FAIL!");
        flow_state = State::Error;
    });
}

void InAppReviewWrapper::prepare_review_flow() {
    eng::print("[IN APP REVIEW] Generating review info!");
    eng::InAppReviewPlugin* review = plugin();
    if (!review) {
        info_state = State::Error;
        return;
    }
    // Set before the call, so that an answer arriving during it is not overwritten.
    info_state = State::Processing;
    review->generate_review_info();
}

bool InAppReviewWrapper::timed_out(std::uint64_t mark) const {
    return double(eng::Time::ticks_msec() - mark) * 0.001 > time_out_time;
}

eng::Coro<> InAppReviewWrapper::launch_review_flow() {
    std::uint64_t mark = eng::Time::ticks_msec();
    // Only an untouched state starts a request; an earlier error is not retried here.
    if (info_state == State::None) prepare_review_flow();
    while (info_state == State::Processing) {
        co_await eng::next_frame();
        if (timed_out(mark)) {
            eng::print(eng::str("[IN APP REVIEW] In-app-review error: timeout for ", time_out_time,
                                " seconds while GENERATING review flow!"));
            // The state stays `Processing`, so a later call waits for the same request with a
            // fresh clock instead of asking again.
            co_return;
        }
    }
    if (info_state == State::Ready) {
        flow_state = State::Processing;
        // The clock restarts, so time spent on generating does not count against the launch.
        mark = eng::Time::ticks_msec();
        eng::print("[IN APP REVIEW] Preparing review info!");
        if (eng::InAppReviewPlugin* review = plugin()) review->launch_review_flow();
    }
    // The flow is the store's and goes on over the game: one frame is all it is given.
    if (flow_state == State::Processing) {
        co_await eng::next_frame();
        if (timed_out(mark)) {
            eng::print(eng::str("[IN APP REVIEW] In-app-review error: timeout for ", time_out_time,
                                " seconds while LAUNCHING review flow!"));
            co_return;
        }
    }
    eng::print("[IN APP REVIEW] Flow complete!");
}
