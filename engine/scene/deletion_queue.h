#pragma once

#include <memory>

#include "engine/core/object.h"

namespace eng {

class Node;

/// Nodes queued for deletion; the tree frees them at the end of every frame.
class DeletionQueue {
public:
    /// Queues a node (marked already).
    static void push(Node* node);
    /// Frees every queued node that still exists: it leaves its parent (and the tree) and is deleted. A node
    /// that has left its parent meanwhile is kept by whoever holds it, and its queued mark is cleared.
    static void flush();
    /// Number of nodes waiting.
    static std::size_t size();
};

/// Frees a node that has left its parent with the frame's deferred calls: it may still be on the call stack
/// of a signal handler now. A null node is ignored.
void free_at_end_of_frame(std::unique_ptr<Node> node);

}  // namespace eng
