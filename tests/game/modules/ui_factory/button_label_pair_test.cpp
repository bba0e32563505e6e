/*
 * Checks a button and a label held together in one pair. The first test takes the pair from the
 * factory and moves it between two parents; the second builds it by hand around a button that is
 * already its child. Both put the pair in a live tree before they look at its parts, and both emit
 * the button's signal directly to see whether a callback runs.
 */
#include "game/modules/ui_factory/button_label_pair.h"

#include <gtest/gtest.h>

#include "engine/render/image_texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/vbox_container.h"
#include "game/modules/ui_factory/ui_factory.h"

namespace {

TEST(ButtonLabelPair, MakesItsPartsOnceAndKeepsThemAcrossMoves) {
    eng::SceneTree tree;
    int presses = 0;
    ButtonLabelPair* pair =
        tree.get_root()->add_child(UIFactory::get_button_label_pair("button", "label", [&] { ++presses; }));
    auto* other = tree.get_root()->add_new<eng::VBoxContainer>();
    // Two moves, there and back: parts made again on a move would raise the counts below above
    // one.
    pair->reparent(other);
    pair->reparent(tree.get_root());
    EXPECT_EQ(pair->find_children_of_type<eng::Button>().size(), 1u);
    EXPECT_EQ(pair->find_children_of_type<eng::Label>().size(), 1u);
    ASSERT_NE(pair->get_button(), nullptr);
    EXPECT_EQ(pair->get_button()->get_text(), "button");
    EXPECT_EQ(pair->get_button()->get_index(), 0) << "the button, then the label";
    pair->get_button()->pressed.emit();
    EXPECT_EQ(presses, 1);

    pair->set_label_text("changed");
    EXPECT_EQ(pair->get_label()->get_text(), "changed");
    pair->set_icon(eng::ImageTexture::create_filled(4, 4, eng::Color::WHITE));
    EXPECT_NE(pair->get_button()->get_icon(), nullptr);
    pair->set_icon(nullptr);
    EXPECT_EQ(pair->get_button()->get_icon(), nullptr);
    pair->set_label_size_flags_vertical(eng::Control::SIZE_FILL);
    EXPECT_EQ(pair->get_label()->get_v_size_flags(), eng::Control::SIZE_FILL);
}

TEST(ButtonLabelPair, AButtonOfItsOwnChildrenIsUsedButNotWired) {
    eng::SceneTree tree;
    auto made = std::make_unique<ButtonLabelPair>();
    eng::Button* own = made->add_new<eng::Button>("Own", "x");
    int presses = 0;
    // The callback hangs on the pair's own signal, not the button's, so zero presses means the
    // button's signal is not passed on.
    made->pressed.connect(made.get(), [&] { ++presses; });
    ButtonLabelPair* pair = tree.get_root()->add_child(std::move(made));
    EXPECT_EQ(pair->get_button(), own);
    EXPECT_EQ(own->get_text(), "Button Text") << "the view is refreshed onto it";
    own->pressed.emit();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(pair->get_label()->get_text(), "Label Value");
}

}  // namespace
