/*
 * Runs the stored factory and prepares the tree it returns: the root receives the scene path, and
 * descendants that have no owner yet receive the root as theirs.
 */
#include "engine/scene/packed_scene.h"

#include <functional>

#include "engine/core/log.h"

namespace eng {

namespace {
void set_owner_below(Node* node, Node* owner) {
    for (Node* child : node->get_children(true)) {
        // An owner set earlier, as by a nested scene's own instantiate, is kept, yet the walk
        // still goes on below that child.
        if (!child->get_owner()) child->set_owner(owner);
        set_owner_below(child, owner);
    }
}
}  // namespace

std::unique_ptr<Node> PackedScene::instantiate() const {
    if (!_factory) {
        push_error(str("Scene '", get_path(), "' has nothing to instantiate."));
        return nullptr;
    }
    std::unique_ptr<Node> root = _factory();
    if (!root) return nullptr;
    root->set_scene_file_path(get_path());
    set_owner_below(root.get(), root.get());
    return root;
}

void PackedScene::report_wrong_type() const {
    push_error(str("Scene '", get_path(), "' instantiated a root of another type than asked."));
}

}  // namespace eng
