/*
 * Checks a control that supplies a button, and a picture if it has none, and swaps two textures on
 * each press. make() hands it the textures and the scene's children before it enters the tree, so
 * that it can take up a picture it already has. Presses are signals emitted by hand, followed
 * through to the state and the texture shown.
 */
#include "game/systems/ui/toggle_button_pair.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/image_texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/label.h"

namespace {

class ToggleButtonPairTest : public ::testing::Test {
protected:
    ToggleButtonPair* make(bool own_picture) {
        auto pair = std::make_unique<ToggleButtonPair>();
        pair->set_name("Pair");
        pair->set_toggle_on(on);
        pair->set_toggle_off(off);
        pair->add_new<eng::Label>("Caption", "caption");
        if (own_picture) pair->add_new<eng::TextureRect>("OwnPicture");
        return tree.get_root()->add_child(std::move(pair));
    }

    eng::SceneTree tree;
    // Separate objects, so that comparing pointers tells which picture is shown.
    std::shared_ptr<eng::Texture2D> on = std::make_shared<eng::ImageTexture>();
    std::shared_ptr<eng::Texture2D> off = std::make_shared<eng::ImageTexture>();
};

TEST_F(ToggleButtonPairTest, MadePartsGoAfterTheOthersAndAPressFlipsThePicture) {
    ToggleButtonPair* pair = make(false);
    eng::Button* button = pair->get_button();
    ASSERT_NE(button, nullptr);
    // No text was set, and the node's name, Pair, is not used for it.
    EXPECT_EQ(button->get_text(), "Toggle Button Pair");
    EXPECT_EQ(button->get_internal_mode(), eng::Node::InternalMode::Back);
    // The scene's own children stay first; the made parts are laid out after them.
    EXPECT_EQ(pair->get_child_count(), 1);
    // Passing true includes the internal children, which the count above leaves out.
    const std::vector<eng::Node*> all = pair->get_children(true);
    EXPECT_EQ(all.front()->get_name(), "Caption");
    EXPECT_EQ(all.back(), pair->get_toggle_rect());
    EXPECT_EQ(pair->get_toggle_rect()->get_texture(), off);
    button->pressed.emit();
    EXPECT_TRUE(pair->is_toggled());
    EXPECT_EQ(pair->get_toggle_rect()->get_texture(), on);
    pair->set_text("Sound");
    EXPECT_EQ(button->get_text(), "Sound");
}

TEST_F(ToggleButtonPairTest, ItsOwnPictureStillTogglesAndAMoveMakesNoSecondButton) {
    ToggleButtonPair* pair = make(true);
    EXPECT_EQ(pair->get_toggle_rect()->get_name(), "OwnPicture");
    pair->get_button()->pressed.emit();
    EXPECT_EQ(pair->get_toggle_rect()->get_texture(), on);
    auto* other = tree.get_root()->add_new<eng::Control>("Other");
    // Moving it away and back makes it enter the tree again, where a second button could be made.
    pair->reparent(other, false);
    pair->reparent(tree.get_root(), false);
    int buttons = 0;
    for (eng::Node* child : pair->get_children(true)) buttons += dynamic_cast<eng::Button*>(child) ? 1 : 0;
    EXPECT_EQ(buttons, 1);
    // One press must flip the state once: with the handler connected twice it would flip back and
    // stay on.
    pair->get_button()->pressed.emit();
    EXPECT_FALSE(pair->is_toggled());
}

}  // namespace
