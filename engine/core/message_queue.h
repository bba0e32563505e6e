#pragma once

#include <functional>

namespace eng {

/// Calls queued to run later in the frame, at the tree's deferred-call point (main thread only).
class MessageQueue {
public:
    /// Queues a call for the next flush.
    static void push(std::function<void()> call);
    /// Runs queued calls in order, including calls queued while flushing, until none is left.
    static void flush();
    /// Number of calls waiting.
    static std::size_t size();
    /// Drops every waiting call without running it.
    static void clear();
};

/// Queues `call` to run at the end of the frame.
inline void call_deferred(std::function<void()> call) {
    MessageQueue::push(std::move(call));
}

}  // namespace eng
