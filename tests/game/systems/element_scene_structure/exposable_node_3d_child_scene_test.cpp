/*
 * Follows one slot as its scene is set, set again, swapped and cleared. The child's address tells
 * whether it was kept, and its scene path tells which scene it came from.
 */
#include "game/systems/element_scene_structure/exposable_node_3d_child_scene.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// Each instance is a bare Node3D, so the path set here is what tells one test scene from another.
std::shared_ptr<PackedScene> scene_at(const std::string& path) {
    auto scene =
        std::make_shared<PackedScene>([] { return std::unique_ptr<Node>(std::make_unique<Node3D>()); });
    scene->set_path(path);
    return scene;
}

}  // namespace

TEST(ExposableNode3DChildScene, SameSceneKeepsTheChildAnotherReplacesItAndNoneEmptiesTheSlot) {
    SceneTree tree;
    auto* slot = tree.get_root()->add_new<ExposableNode3DChildScene>();
    auto hat = scene_at("res://elements/hat");
    slot->set_scene(hat);
    ASSERT_EQ(slot->get_child_count(), 1);
    Node* first = slot->get_child(0);
    first->set_name("edited");

    slot->set_slot_property("scene", hat);
    EXPECT_EQ(slot->get_child(0), first) << "its state and edits stay";

    // The weak reference, read after a frame step, tells whether the replaced child was freed.
    // `first` is used from here on only as an address to compare with.
    Weak<Node> old = first;
    slot->set_slot_property("scene", scene_at("res://elements/cap"));
    ASSERT_EQ(slot->get_child_count(), 1);
    EXPECT_NE(slot->get_child(0), first);
    EXPECT_EQ(slot->get_child(0)->get_scene_file_path(), "res://elements/cap");
    tree.step(1.0 / 60.0);
    EXPECT_EQ(old.get(), nullptr);

    slot->set_slot_property("scene", nullptr);
    EXPECT_EQ(slot->get_child_count(), 0);
    EXPECT_EQ(slot->get_slot_property("scene"), nullptr);
}
