/*
 * Builds nodes whose child positions become the corners of a triangle mesh, made by the time the
 * node has entered the tree. Nodes with the same non-empty global id share one mesh through the
 * static `global_meshes`, and so share its material too.
 */
#include "game/systems/graphics/array_mesh_from_children.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_surface.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// The children go in before the node enters the tree, because the mesh is expected right after
// add_child. Heights alternate between 0 and 1, so three corners at (0,0), (1,1) and (2,0) span a
// real triangle.
ArrayMeshFromChildren* make_node(Node& parent, const std::string& id, int corners) {
    auto made = std::make_unique<ArrayMeshFromChildren>();
    made->global_id = id;
    for (int i = 0; i < corners; ++i)
        made->add_new<Node3D>()->set_position(Vector3(float(i), float(i % 2), 0));
    return parent.add_child(std::move(made));
}

}  // namespace

TEST(ArrayMeshFromChildren, SevenChildrenMakeTwoTrianglesAndTheMaterialGoesOnSurfaceZero) {
    SceneTree tree;
    auto material = std::make_shared<StandardMaterial3D>(Color(1, 0, 0));
    auto made = std::make_unique<ArrayMeshFromChildren>();
    for (int i = 0; i < 7; ++i) made->add_new<Node3D>()->set_position(Vector3(float(i), 0, float(i % 3)));
    made->set_material(material);
    ArrayMeshFromChildren* node = tree.get_root()->add_child(std::move(made));
    ASSERT_NE(node->get_mesh(), nullptr);
    ASSERT_EQ(node->get_mesh()->get_surface_count(), 1);
    // Two full triples give six positions; the seventh child is left over.
    EXPECT_EQ(node->get_mesh()->get_surface(0)->get_arrays().positions.size(), 6u);
    EXPECT_EQ(node->get_mesh()->surface_get_material(0), material);
}

TEST(ArrayMeshFromChildren, SharedIdShowsTheFirstMeshAndTheLastMaterial) {
    SceneTree tree;
    // The map is static, so an entry left under "shared" would otherwise be taken for the first
    // node's mesh.
    ArrayMeshFromChildren::global_meshes.clear();
    ArrayMeshFromChildren* first = make_node(*tree.get_root(), "shared", 3);
    ArrayMeshFromChildren* second = make_node(*tree.get_root(), "shared", 6);
    ArrayMeshFromChildren* own = make_node(*tree.get_root(), "", 6);
    EXPECT_EQ(second->get_mesh(), first->get_mesh());
    // Still three positions: the second node's six children do not rebuild the shared mesh.
    EXPECT_EQ(first->get_mesh()->get_surface(0)->get_arrays().positions.size(), 3u);
    EXPECT_NE(own->get_mesh(), first->get_mesh());
    auto material = std::make_shared<StandardMaterial3D>(Color(0, 1, 0));
    second->set_material(material);
    // Set through the second node, seen through the first, since both hold the same mesh.
    EXPECT_EQ(first->get_mesh()->surface_get_material(0), material);
    ArrayMeshFromChildren::global_meshes.clear();
}
