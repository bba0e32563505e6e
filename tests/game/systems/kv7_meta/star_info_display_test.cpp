/*
 * Checks that StarInfoDisplay turns a star into an instruction, a label style and an icon. Whether
 * the star is won comes from the open slot, looked up by the star's identifier. Each set_star call
 * redraws the display, and a null star hides it.
 */
#include "game/systems/kv7_meta/star_info_display.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "tests/support/meta_slot.h"

namespace {

TEST(StarInfoDisplay, ShowsTheInstructionAndWhetherTheStarIsWonAndHidesWithoutAStar) {
    MetaSlot slot;
    slot.open({{Kv7MetaManager::KEY_UNLOCKED_STARS, "{\"fast\":true}"}});
    auto* display = slot.tree.get_root()->add_new<StarInfoDisplay>();
    auto* label = display->add_new<eng::Label>("Label", "");
    auto* icon = display->add_new<eng::TextureRect>("Icon");
    display->label_text = label;
    display->texture_rect_star_icon = icon;
    display->label_text_type_variation_normal = "normal";
    display->label_text_type_variation_unlocked = "won";
    auto star = std::make_shared<StarInfo>();
    // Matches the stored key, which is what makes this star count as won.
    star->set_star_id("fast");
    star->type = StarInfo::StarType::TargetTime;
    display->set_star(star, nullptr);
    EXPECT_EQ(label->get_text(), "Finish in less than 03:00");
    EXPECT_EQ(label->get_theme_type_variation(), "won");
    EXPECT_EQ(icon->get_texture(), eng::load<eng::Texture2D>(StarInfo::ICON_STAR));
    // The same object comes back under another identifier, so set_star must look the state up
    // again even when the pointer has not changed.
    star->set_star_id("other");
    display->set_star(star, nullptr);
    EXPECT_EQ(label->get_theme_type_variation(), "normal");
    EXPECT_EQ(icon->get_texture(), eng::load<eng::Texture2D>(StarInfo::ICON_STAR_EMPTY));
    display->set_star(nullptr, nullptr);
    EXPECT_FALSE(display->is_visible());
    // Hiding is not final; the next star makes the display visible again.
    display->set_star(star, nullptr);
    EXPECT_TRUE(display->is_visible());

    display->label_text = nullptr;
    // Cleared so that the single problem counted below comes from the missing label.
    slot.log.problems.clear();
    display->set_star(star, nullptr);
    EXPECT_EQ(slot.log.problems.size(), 1u) << "its label is required";
}

}  // namespace
