#include "engine/core/message_queue.h"

#include <vector>

namespace eng {

namespace {
std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MessageQueue::push(std::function<void()> call) {
    queue().push_back(std::move(call));
}

void MessageQueue::flush() {
    // A call may queue more calls; they run in this flush, after the ones already waiting.
    std::vector<std::function<void()>> batch;
    while (!queue().empty()) {
        batch.swap(queue());
        for (auto& call : batch) call();
        batch.clear();
    }
}

std::size_t MessageQueue::size() {
    return queue().size();
}

void MessageQueue::clear() {
    queue().clear();
}

}  // namespace eng
