#pragma once

#include "engine/core/object.h"

namespace eng {

class Node;

/// Nodes queued for deletion; the tree frees them at the end of every frame.
class DeletionQueue {
public:
    /// Queues a node (marked already).
    static void push(Node* node);
    /// Frees every queued node that still exists: it leaves its parent (and the tree) and is deleted.
    static void flush();
    /// Number of nodes waiting.
    static std::size_t size();
};

}  // namespace eng
