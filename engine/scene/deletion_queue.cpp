#include "engine/scene/deletion_queue.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/message_queue.h"
#include "engine/scene/node.h"

namespace eng {

namespace {
std::vector<Weak<Node>>& queue() {
    static std::vector<Weak<Node>> q;
    return q;
}
}  // namespace

void DeletionQueue::push(Node* node) {
    queue().emplace_back(node);
}

void DeletionQueue::flush() {
    // Freeing may queue more nodes (exit handlers); they are freed in this flush too.
    std::vector<Weak<Node>> batch;
    while (!queue().empty()) {
        batch.swap(queue());
        for (auto& handle : batch) {
            Node* node = handle.get();
            if (!node) continue;
            Node* parent = node->get_parent();
            if (!parent) {
                // Taken out of its parent before the end of the frame (handed back to a pool, say): whoever
                // holds it now owns it, and it must be free to be queued again on its next use.
                push_warning(str("Node '", node->get_name(),
                                 "' left its parent while queued for deletion; it is kept by its holder."));
                node->_queued = false;
                continue;
            }
            node->free_from_parent();
        }
        batch.clear();
    }
}

std::size_t DeletionQueue::size() {
    return queue().size();
}

void free_at_end_of_frame(std::unique_ptr<Node> node) {
    if (!node) return;
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(node));
    call_deferred([holder] { holder->reset(); });
}

}  // namespace eng
