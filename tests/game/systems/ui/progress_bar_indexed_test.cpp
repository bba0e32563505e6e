/*
 * Checks a row whose elements stand for whole units: set_values takes how many to show, how many
 * of these are filled, and whether to apply the change at once. The row copies its first element
 * when it has too few and hides the surplus when it has too many, so hidden elements stay in the
 * list. What filled looks like is left to the element type, a switch turned on or a picture
 * swapped.
 */
#include "game/systems/ui/progress_bar_indexed.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/image_texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/switchable/switch_animations.h"
#include "game/systems/ui/progress_bar_indexed_element_switch_animation.h"
#include "game/systems/ui/progress_bar_indexed_element_texture.h"

namespace {

// Gives one flag per element in row order, hidden ones included, so the result also tells how many
// elements exist.
std::vector<bool> shown(ProgressBarIndexed& row) {
    std::vector<bool> visible;
    for (ProgressBarIndexedElement* element : row.get_elements()) visible.push_back(element->is_visible());
    return visible;
}

TEST(ProgressBarIndexed, ShowsTheFirstMaxElementsCopyingTheFirstAsNeeded) {
    eng::SceneTree tree;
    auto* row = tree.get_root()->add_new<ProgressBarIndexed>();
    row->_elements_container = row->add_new<eng::Control>("Elements");
    row->_elements_container.get()->add_new<ProgressBarIndexedElement>();
    tree.step_frames(1);
    row->set_values(5, 1, true);
    EXPECT_EQ(shown(*row), (std::vector<bool>{true, true, true, true, true}));
    row->set_values(3, 1, true);
    EXPECT_EQ(shown(*row), (std::vector<bool>{true, true, true, false, false}));
}

TEST(ProgressBarIndexed, SwitchElementsLightUpToTheFillAndLeaveAfterTurningOff) {
    eng::SceneTree tree;
    auto built = std::make_unique<ProgressBarIndexed>();
    auto* container = built->add_new<eng::Control>("Elements");
    ProgressBarIndexed* row = built.get();
    row->_elements_container = container;
    auto* element = container->add_new<ProgressBarIndexedElementSwitchAnimation>("Element");
    element->add_new<eng::Control>("Light");
    auto* light = element->add_new<Switch_Oning_Offing_AnimationPlayer>("Switch");
    SwitchAnimations::add_control_fade(*light, "Light");
    element->_animation = light;
    // Makes a lit element stay visible until its switch has turned off, which the delayed hiding
    // below depends on.
    element->_when_disabling_play_off_first = true;
    tree.get_root()->add_child(std::move(built));
    tree.step_frames(1);

    row->set_values(3, 2, true);
    std::vector<ProgressBarIndexedElement*> elements = row->get_elements();
    ASSERT_EQ(elements.size(), 3u);
    auto lit = [&](std::size_t i) {
        // The cast holds because the further elements are copies of the first, which has this
        // type.
        auto* sw = static_cast<ProgressBarIndexedElementSwitchAnimation*>(elements[i])->_animation.get();
        return sw->is_set_to_on();
    };
    EXPECT_TRUE(lit(0));
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(2));
    // A copy must point at its own switch; if it shared the first one's, the two could not be lit
    // separately.
    EXPECT_NE(static_cast<ProgressBarIndexedElementSwitchAnimation*>(elements[2])->_animation.get(), light);

    // Element 2 was unlit and goes at once. Element 1 was lit, so it stays visible until its
    // switch has played off, within the 30 frames stepped next.
    row->set_values(1, 1, false);
    EXPECT_EQ(shown(*row), (std::vector<bool>{true, true, false}));
    tree.step_frames(30);
    EXPECT_EQ(shown(*row), (std::vector<bool>{true, false, false}));

    row->set_values(3, 3, true);
    row->set_values(1, 1, false);
    EXPECT_EQ(shown(*row), (std::vector<bool>{true, true, true}));
    // Element 1 is wanted again while it is still turning off. The hiding that was pending for it
    // must lapse, so after 30 frames only element 2 is gone.
    row->set_values(2, 1, false);
    tree.step_frames(30);
    EXPECT_EQ(shown(*row), (std::vector<bool>{true, true, false}));
}

TEST(ProgressBarIndexed, TextureElementsShowTheFilledPictureUpToTheFill) {
    eng::SceneTree tree;
    auto* row = tree.get_root()->add_new<ProgressBarIndexed>();
    auto* container = row->add_new<eng::Control>("Elements");
    row->_elements_container = container;
    auto* element = container->add_new<ProgressBarIndexedElementTexture>("Element");
    element->_texture_rect = element->add_new<eng::TextureRect>("Picture");
    // Two separate objects, since the checks compare texture pointers and not pixels. The copied
    // elements share these same two.
    element->_texture_filled = std::make_shared<eng::ImageTexture>();
    element->_texture_empty = std::make_shared<eng::ImageTexture>();
    tree.step_frames(1);
    row->set_values(4, 1, true);
    std::vector<ProgressBarIndexedElement*> elements = row->get_elements();
    ASSERT_EQ(elements.size(), 4u);
    const auto picture = [&](std::size_t i) {
        auto* shown = static_cast<ProgressBarIndexedElementTexture*>(elements[i]);
        return shown->_texture_rect.get()->get_texture();
    };
    EXPECT_EQ(picture(0), element->_texture_filled);
    EXPECT_EQ(picture(1), element->_texture_empty);
    EXPECT_EQ(picture(3), element->_texture_empty);
    // The fill rising to 2 turns element 1 from empty to filled, while the smaller count hides
    // elements 2 and 3.
    row->set_values(2, 2, true);
    EXPECT_EQ(picture(1), element->_texture_filled);
    EXPECT_EQ(shown(*row), (std::vector<bool>{true, true, false, false}));
}

}  // namespace
