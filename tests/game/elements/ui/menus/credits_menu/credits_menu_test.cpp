/*
 * Fills credits records in code, puts the in-pause credits page into a scene tree with them, and
 * compares the displays below its sections container with what the record says. The first record
 * is already on the page when it enters the tree, while later ones go through set_credits_info on
 * the living page. That lets the tests tell displays that are reused from displays that are freed.
 * The second part fixes when a label or picture is hidden and which picture an entry ends up with.
 */
#include "game/elements/ui/menus/credits_menu/credits_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/menus/credits_menu/credits_entry_display.h"
#include "game/elements/ui/menus/credits_menu/credits_info.h"
#include "game/elements/ui/menus/credits_menu/credits_section_display.h"

namespace {

std::shared_ptr<CreditsInfo> record(int sections, int entries_each) {
    auto info = std::make_shared<CreditsInfo>();
    for (int s = 0; s < sections; ++s) {
        auto section = std::make_shared<CreditsSectionInfo>();
        section->section_title = "Section " + std::to_string(s);
        for (int e = 0; e < entries_each; ++e) {
            auto entry = std::make_shared<CreditsEntryInfo>();
            entry->entry_name = "Entry " + std::to_string(e);
            section->entries_list.push_back(entry);
        }
        info->sections_list.push_back(section);
    }
    return info;
}

// The game's in-pause credits page with a record of its own.
CreditsMenu* add_menu(eng::SceneTree& tree, std::shared_ptr<CreditsInfo> info) {
    auto made = eng::load<eng::PackedScene>(CreditsMenu::IN_PAUSE_SCENE_PATH)->instantiate_as<CreditsMenu>();
    // Set before add_child, so the displays found right after entry come from this record, with no
    // frame stepped in between.
    made->_credits_info = std::move(info);
    return tree.get_root()->add_child(std::move(made));
}

std::vector<CreditsSectionDisplay*> sections_of(const CreditsMenu& menu) {
    return menu._sections_container.get()->find_children_of_type<CreditsSectionDisplay>(false);
}

TEST(CreditsMenu, ANewRecordKeepsTheFirstDisplaysAndFreesTheRestFromTheLast) {
    eng::SceneTree tree;
    CreditsMenu* menu = add_menu(tree, record(3, 2));
    std::vector<CreditsSectionDisplay*> three = sections_of(*menu);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2]->section_title.get()->get_text(), "Section 2");
    EXPECT_EQ(three[1]->section_entry_container.get()->get_child_count(), 2);

    // Weak handles are needed because the raw pointers to the second and third display dangle once
    // those are freed. Only three[0] is still compared later on.
    eng::Weak<CreditsSectionDisplay> second = three[1], third = three[2];
    menu->set_credits_info(record(1, 3));
    // Going from 3 sections to 1 is given a frame before the count. Growing from 1 to 2 further
    // down is checked at once, without a frame.
    tree.step_frames(1);
    std::vector<CreditsSectionDisplay*> one = sections_of(*menu);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], three[0]);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(third.get(), nullptr);
    // The kept display is filled again and not just left standing: it held 2 entries under the
    // first record and shows 3 now.
    EXPECT_EQ(one[0]->section_entry_container.get()->get_child_count(), 3);

    menu->set_credits_info(record(2, 1));
    ASSERT_EQ(sections_of(*menu).size(), 2u);
    EXPECT_EQ(sections_of(*menu)[0], three[0]);
}

TEST(CreditsMenu, EmptyTextsHideTheirLabelsAndPicturesFallBackToTheSectionDefault) {
    const auto star = eng::load<eng::Texture2D>("res://elements/icons/icon_star");
    const auto coin = eng::load<eng::Texture2D>("res://elements/icons/icon_coin");
    struct Case {
        std::shared_ptr<eng::Texture2D> own_second;
        std::shared_ptr<eng::Texture2D> section_default;
        std::shared_ptr<eng::Texture2D> shown_second;
    };
    // The entry's own picture wins over the section's default. Without an own one the coin default
    // is shown, with the star as its own the star stays, and with neither the picture is hidden
    // and its texture is null.
    for (const Case& c :
         {Case{nullptr, nullptr, nullptr}, Case{nullptr, coin, coin}, Case{star, coin, star}}) {
        eng::SceneTree tree;
        auto info = record(1, 1);
        CreditsSectionInfo& section = *info->sections_list[0];
        section.section_info = "";
        section.default_entry_texture_2 = c.section_default;
        CreditsEntryInfo& entry = *section.entries_list[0];
        entry.entry_role = "Code";
        entry.entry_texture_2 = c.own_second;
        entry.entry_color_highlight = eng::Color(1, 0, 0);
        CreditsMenu* menu = add_menu(tree, info);
        CreditsSectionDisplay& shown = *sections_of(*menu)[0];
        EXPECT_TRUE(shown.section_title.get()->is_visible());
        EXPECT_FALSE(shown.section_information.get()->is_visible());
        EXPECT_FALSE(shown.section_image.get()->is_visible());
        auto* display = shown.section_entry_container.get()->find_child_of_type<CreditsEntryDisplay>(false);
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->entry_name.get()->is_visible());
        EXPECT_TRUE(display->entry_role.get()->is_visible());
        EXPECT_FALSE(display->entry_information.get()->is_visible());
        // The section default set above is for the second picture alone, so the first one stays
        // hidden in each case.
        EXPECT_FALSE(display->entry_texture.get()->is_visible());
        EXPECT_EQ(display->entry_texture_2.get()->is_visible(), c.shown_second != nullptr);
        EXPECT_EQ(display->entry_texture_2.get()->get_texture(), c.shown_second);
        EXPECT_EQ(display->entry_name.get()->get_self_modulate(), eng::Color(1, 0, 0));
    }
}

}  // namespace
