/*
 * Checks the feedback shown while a button charges, and how a button's graphic takes colours, an
 * icon and its squash. Pressing runs the charging animation forwards and signals each loop;
 * releasing slows it until it runs backwards, stops and hides. The graphic's tests build small
 * node trees by hand and assign the parts it works on directly.
 */
#include "game/elements/powerups/button/holdable_charging_feedback.h"

#include <gtest/gtest.h>

#include "engine/render/image_texture.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/pressable/holdable_button_graphic.h"
#include "tests/support/log_capture.h"

namespace {

struct ChargingFeedbackTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    // The initializer adds the node to the tree, so the tree has to be declared first.
    HoldableChargingFeedback* feedback =
        tree.get_root()->add_child(eng::load<eng::PackedScene>(HoldableChargingFeedback::SCENE_PATH)
                                       ->instantiate_as<HoldableChargingFeedback>());
    int looped = 0;

    ChargingFeedbackTest() {
        feedback->looped.connect([this] { ++looped; });
    }
};

TEST_F(ChargingFeedbackTest, AReleaseWindsThePassBackAndAPressOnTheWayChargesOn) {
    feedback->set_pressed(true);
    tree.step_frames(20);
    feedback->set_pressed(false);
    // After 20 frames the line gives 2.0 - 2.8 * 0.667, about 0.13, so the release already cuts
    // the speed to almost nothing.
    EXPECT_LE(feedback->get_speed(), 2.0 - 2.8 * (20.0 / 30.0) + 1e-6) << "capped on the release line";
    tree.step_frames(20);
    // A negative speed means that the animation is playing back towards its start.
    EXPECT_LT(feedback->get_speed(), 0.0);
    EXPECT_TRUE(feedback->is_playing());
    feedback->set_pressed(true);
    // A new press turns the speed forward at once instead of waiting for the rewind to end.
    EXPECT_GE(feedback->get_speed(), 0.8);
    tree.step_frames(60);
    EXPECT_GE(looped, 1);
    feedback->set_pressed(false);
    tree.step_frames(90);
    EXPECT_FALSE(feedback->is_playing());
    EXPECT_FALSE(feedback->is_visible());
}

TEST_F(ChargingFeedbackTest, WithoutItsAnimationsItSaysSoAndDoesNothing) {
    // Made without its scene, so it has no animations. The press below must then leave it idle.
    auto* bare = tree.get_root()->add_new<HoldableChargingFeedback>("Bare");
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems[0].find("Bare"), std::string::npos);
    bare->set_pressed(true);
    tree.step_frames(2);
    EXPECT_FALSE(bare->is_playing());
}

TEST(HoldableButtonGraphic, ItColoursTheFirstMaterialUnderItsMeshesAndTintsItsIcon) {
    eng::SceneTree tree;
    auto* graphic = tree.get_root()->add_new<HoldableButtonGraphic>();
    auto* meshes = graphic->add_new<eng::Node3D>("Meshes");
    // The extra level puts the mesh two steps below the container, so looking at direct children
    // alone would not find the material.
    auto* group = meshes->add_new<eng::Node3D>("Group");
    auto material = std::make_shared<eng::StandardMaterial3D>();
    material->set_emission_enabled(true);
    group->add_new<eng::MeshInstance3D>()->set_material_override(material);
    graphic->_mesh_container = meshes;
    auto* sprite = graphic->add_new<eng::Sprite3D>();
    graphic->_icon_sprite = sprite;
    graphic->set_colors(eng::Color::RED, eng::Color::BLUE);
    EXPECT_EQ(material->get_albedo(), eng::Color::RED);
    EXPECT_EQ(material->get_emission(), eng::Color::BLUE);
    // The second colour also reaches the detail texture, not just the emission.
    EXPECT_EQ(material->get_detail_albedo()->get_image()->get_pixel(0, 0), eng::Color::BLUE);
    auto texture = eng::ImageTexture::create_filled(1, 1, eng::Color::WHITE);
    graphic->set_icon(texture);
    EXPECT_EQ(sprite->get_texture(), texture);
    EXPECT_EQ(sprite->get_modulate(), KV7Colors::BUTTON_ICON);
}

TEST(HoldableButtonGraphic, ANodeGivenARemoteTransformFollowsTheSquash) {
    eng::SceneTree tree;
    auto* graphic = tree.get_root()->add_new<HoldableButtonGraphic>();
    auto* squashed = graphic->add_new<eng::Node3D>("ButtonParent");
    graphic->_button_parent = squashed;
    auto* label = tree.get_root()->add_new<eng::Node3D>("Label");
    // The label is no child of the graphic, so it moves only through the remote transform.
    // Squashing the height to 0.1 brings it from y = 1 to 1 * 0.1 = 0.1.
    label->set_position(eng::Vector3(0, 1, 0));
    graphic->btn_graphic_add_remote_transform(label);
    graphic->btn_graphic_press();
    tree.step_frames(1);
    EXPECT_NEAR(label->get_scale().y, 0.1f, 1e-4);
    EXPECT_NEAR(label->get_global_position().y, 0.1f, 1e-4) << "it keeps its place on the squashed button";
    tree.step_frames(60);
    // After the squash the button widens, and the label's width has to follow that too.
    EXPECT_GT(label->get_scale().x, 1.2f);
}

}  // namespace
