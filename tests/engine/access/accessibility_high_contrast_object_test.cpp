/*
 * Checks how a high-contrast object reacts to the accessibility service and what it does to
 * drawing. The first test counts the object's change signal while the switch, the group and the
 * group's colour change. The second draws real frames and reads the flat colour of each draw item,
 * to see which nodes around the object are recoloured. Both initialize the service before the
 * object joins the tree, and both end by taking the object out and checking that its influence
 * stops.
 */
#include "engine/access/accessibility_high_contrast_object.h"

#include <gtest/gtest.h>

#include "engine/access/accessibility.h"
#include "engine/core/log.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(AccessibilityHighContrastObject, FollowsTheControllerWhileInTheTreeAndItsOwnGroup) {
    SceneTree tree;
    Accessibility& access = Accessibility::of(tree);
    access.initialize(
        nullptr, [](const std::string&) {}, [] { return std::string(); });
    auto* node = tree.get_root()->add_child(std::make_unique<AccessibilityHighContrastObject>());
    int changes = 0;
    node->any_high_contrast_change.connect([&] { ++changes; });

    EXPECT_FALSE(node->is_high_contrast());
    access.set_high_contrast_enabled(true);
    // The running total goes 1 for the switch, 2 for the move to "danger" and 3 for that group's
    // new colour.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(node->is_high_contrast());
    EXPECT_EQ(node->get_color(), access.high_contrast_controller()->get_group_color("neutral"));

    node->change_group("danger");
    // Choosing the group it already has must not signal again, so the two calls add only one
    // change.
    node->change_group("danger");
    EXPECT_EQ(changes, 2);
    access.set_high_contrast_group_color("danger", Color::RED);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(node->get_color(), Color::RED);

    int errors = 0;
    // Adds 1 for an error line and 0 for any other level. The listener refers to a local variable,
    // so it is removed as soon as the call under test is done.
    int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    // An unknown group is refused: one error is logged and the object stays in "danger".
    node->change_group("boss");
    Log::remove_listener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(node->group, "danger");

    // Holding the returned pointer keeps the object alive, so the check below is about leaving the
    // tree and not about being destroyed. The total of 3 also shows that the refused group sent no
    // signal.
    std::unique_ptr<Node> taken = tree.get_root()->remove_child(node);
    access.set_high_contrast_enabled(false);
    EXPECT_EQ(changes, 3) << "out of the tree it listens to nothing";
}

TEST(AccessibilityHighContrastObject,
     ItsParentsSpritesAndMeshesDrawInTheGroupColourOnlyWhileHighContrastIsOn) {
    SceneTree tree;
    Accessibility& access = Accessibility::of(tree);
    access.initialize(
        nullptr, [](const std::string&) {}, [] { return std::string(); });
    tree.get_root()->set_size(Vector2i(100, 100));
    tree.get_root()->add_new<Camera3D>()->set_position(Vector3(0, 0, 10));
    auto* enemy = tree.get_root()->add_new<Node3D>();
    auto* graphic = enemy->add_new<Sprite3D>(ImageTexture::create_filled(4, 4, Color::WHITE));
    // Sits below the sprite and not beside the object, so the test also covers nodes deeper under
    // the object's parent.
    auto* shadow = graphic->add_new<MeshInstance3D>(std::make_shared<BoxMesh>());
    auto* object = enemy->add_new<AccessibilityHighContrastObject>();
    // Outside the enemy's branch, so it must keep its own look throughout.
    auto* scenery = tree.get_root()->add_new<MeshInstance3D>(std::make_shared<BoxMesh>());
    // Draws a fresh frame first, since a change shows only in a new frame's items. It then gathers
    // the colours node by node, which makes the result independent of draw order: sprite, shadow,
    // scenery. A node that was not drawn adds no entry, so a list of three also shows that all of
    // them were drawn; nullopt stands for the normal look.
    auto flat = [&] {
        tree.step(1.0 / 60);
        std::vector<std::optional<Color>> out;
        for (const Node* n : {static_cast<const Node*>(graphic), static_cast<const Node*>(shadow),
                              static_cast<const Node*>(scenery)})
            for (const DrawItem& item : RenderService::of(tree).get_last_frame().passes.back().items)
                if (item.owner == n->get_instance_id()) out.push_back(item.flat_color);
        return out;
    };
    using Flat = std::vector<std::optional<Color>>;

    EXPECT_EQ(flat(), (Flat{std::nullopt, std::nullopt, std::nullopt}));
    access.set_high_contrast_enabled(true);
    const Color neutral = object->get_color();
    EXPECT_EQ(flat(), (Flat{neutral, neutral, std::nullopt}));
    object->change_group("danger");
    access.set_high_contrast_group_color("danger", Color::RED);
    EXPECT_EQ(flat(), (Flat{Color::RED, Color::RED, std::nullopt}));
    access.set_high_contrast_enabled(false);
    EXPECT_EQ(flat(), (Flat{std::nullopt, std::nullopt, std::nullopt}));
    access.set_high_contrast_enabled(true);
    // High contrast stays on here, so the normal colours below can only come from the removal.
    std::unique_ptr<Node> taken = enemy->remove_child(object);
    EXPECT_EQ(flat(), (Flat{std::nullopt, std::nullopt, std::nullopt}))
        << "out of the tree it colours nothing";
}
