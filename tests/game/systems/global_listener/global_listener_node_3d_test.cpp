/*
 * Checks that a listener node hears a named variable only while it is in the scene tree: entering
 * hands it the value already stored, and leaving cuts it off from later changes.
 */
#include "game/systems/global_listener/global_listener_node_3d.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/global_listener/global_listener.h"

namespace {

// The handler holds `seen` by reference, so the vector has to stay alive while the node can still
// emit.
std::unique_ptr<GlobalListenerNode3D> listener(const char* var, std::vector<bool>& seen) {
    auto node = std::make_unique<GlobalListenerNode3D>();
    node->var_id = var;
    node->var_changed_bool.connect([&seen](bool v) { seen.push_back(v); });
    return node;
}

TEST(GlobalListenerNode3D, GetsTheLastValueOnEntryAndFollowsWhileInTheTree) {
    eng::SceneTree tree;
    std::vector<bool> early;
    std::vector<bool> late;
    auto* before = tree.get_root()->add_child(listener("traffic_test", early));
    EXPECT_TRUE(early.empty());
    before->set_var(true);
    tree.get_root()->add_child(listener("traffic_test", late));
    EXPECT_EQ(early, std::vector<bool>{true});
    EXPECT_EQ(late, std::vector<bool>{true});
    // `taken` keeps the removed node alive, so the silence of `early` below comes from leaving the
    // tree and not from destruction.
    auto taken = tree.get_root()->remove_child(before);
    GlobalListener::set_var("traffic_test", false);
    EXPECT_EQ(early, std::vector<bool>{true});
    EXPECT_EQ(late, (std::vector<bool>{true, false}));
}

}  // namespace
