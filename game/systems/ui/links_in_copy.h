#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"

/// Where a duplicated subtree's own link fields must point: a copy's fields still name the original's
/// nodes, so a widget that duplicates its parts points each copied link at the node in the copy that stands
/// where the original's linked node stands. Links to nodes outside the original stay as they are.
template <class T>
eng::Weak<T> link_in_copy(const eng::Node& original, const eng::Node& copy, const eng::Weak<T>& link) {
    const eng::Node* linked = link.get();
    if (!linked) return {};
    if (linked != &original && !original.is_ancestor_of(linked)) return link;
    return dynamic_cast<T*>(copy.get_node_or_null(original.get_path_to(linked)));
}

/// `link_in_copy` for each link of a list.
template <class T>
std::vector<eng::Weak<T>> links_in_copy(const eng::Node& original, const eng::Node& copy,
                                        const std::vector<eng::Weak<T>>& links) {
    std::vector<eng::Weak<T>> moved;
    moved.reserve(links.size());
    for (const eng::Weak<T>& link : links) moved.push_back(link_in_copy(original, copy, link));
    return moved;
}
