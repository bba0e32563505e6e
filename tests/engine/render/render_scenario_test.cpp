#include "engine/render/render_scenario.h"

#include <gtest/gtest.h>

#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

struct Scene {
    SceneTree tree;
    RenderScenario& scenario = RenderScenario::of(*tree.get_root()->get_world_3d());
    Scene() {
        tree.get_root()->set_size(Vector2i(100, 100));
        tree.get_root()->add_new<Camera3D>()->set_position(Vector3(0, 0, 10));
    }
    MeshInstance3D* box(Node* parent) { return parent->add_new<MeshInstance3D>(std::make_shared<BoxMesh>()); }
    // The flat colour each drawn item took, by the node that drew it.
    std::optional<Color> flat_of(const Node* node) {
        tree.step(1.0 / 60);
        for (const DrawItem& item : RenderService::of(tree).get_last_frame().passes.back().items)
            if (item.owner == node->get_instance_id()) return item.flat_color;
        ADD_FAILURE() << "not drawn";
        return std::nullopt;
    }
};

}  // namespace

TEST(RenderScenario, TheNearestColourScopeUpTheTreeColoursADrawableWhileItGivesAColour) {
    Scene s;
    MeshInstance3D* body = s.box(s.tree.get_root());
    MeshInstance3D* arm = s.box(body);
    auto* sprite = arm->add_new<Sprite3D>(ImageTexture::create_filled(4, 4, Color::WHITE));
    MeshInstance3D* outside = s.box(s.tree.get_root());

    s.scenario.set_color_scope(body, 1, Color::RED);
    EXPECT_EQ(s.flat_of(body), Color::RED);
    EXPECT_EQ(s.flat_of(sprite), Color::RED);
    EXPECT_EQ(s.flat_of(outside), std::nullopt);

    // A scope further down takes over for its part, even when it gives no colour.
    s.scenario.set_color_scope(arm, 2, std::nullopt);
    EXPECT_EQ(s.flat_of(sprite), std::nullopt);
    EXPECT_EQ(s.flat_of(body), Color::RED);
    s.scenario.set_color_scope(arm, 2, Color::BLUE);
    EXPECT_EQ(s.flat_of(arm), Color::BLUE);

    // Only the source that set a scope removes it.
    s.scenario.remove_color_scope(arm, 1);
    EXPECT_EQ(s.flat_of(arm), Color::BLUE);
    s.scenario.remove_color_scope(arm, 2);
    EXPECT_EQ(s.flat_of(arm), Color::RED);

    // Drawables that come later or move away follow their new place.
    MeshInstance3D* late = s.box(arm);
    EXPECT_EQ(s.flat_of(late), Color::RED);
    std::unique_ptr<Node> taken = body->remove_child(arm);
    Node* moved = s.tree.get_root()->add_child(std::move(taken));
    EXPECT_EQ(s.flat_of(moved), std::nullopt);
    const Node* copy = body->add_child_node(moved->duplicate());
    EXPECT_EQ(s.flat_of(copy), Color::RED);
}
