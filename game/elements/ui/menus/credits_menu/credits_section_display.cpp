/*
 * Builds a credits section in code and fills it from its record. The registration at the end ties
 * build_section to the scene path. The builder creates the parts and stores them in the display's
 * weak pointers and tint lists, and set_section_info later reaches the parts only through those.
 * The same scene can therefore be filled again with another record, with entry displays made or
 * freed to match.
 */
#include "game/elements/ui/menus/credits_menu/credits_section_display.h"

#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/menus/credits_menu/credits_display_helpers.h"
#include "game/elements/ui/menus/credits_menu/credits_entry_display.h"
#include "game/elements/ui/menus/credits_menu/credits_section_info.h"

void CreditsSectionDisplay::set_section_info(const CreditsSectionInfo& info) {
    tint_credits_controls(to_set_color_bg, info.section_color_bg);
    tint_credits_controls(to_set_color_highlight, info.section_color_highlight);
    show_credits_text(section_title.get(), info.section_title);
    show_credits_text(section_information.get(), info.section_info);
    show_credits_picture(section_image.get(), info.section_image);
    // The tints, texts and picture are already set at this point, so a section without an entry
    // container still shows its header.
    eng::Control* container = section_entry_container.get();
    if (!container) return;
    reconcile_credits_displays<CreditsEntryDisplay>(
        *container, scene_section_entry, info.entries_list.size(), "entry display",
        [&info](CreditsEntryDisplay& display, std::size_t i) {
            // A null entry still counts towards the number of displays, which keeps display i in
            // step with entry i. The section goes along with the entry as its second source of
            // values.
            if (info.entries_list[i]) display.set_entry_info(*info.entries_list[i], info);
        });
}

namespace {

constexpr float IMAGE_SIZE = 96.0f;
constexpr float RULE_HEIGHT = 4.0f;
constexpr int TITLE_FONT_SIZE = 34;
constexpr int INFORMATION_FONT_SIZE = 18;

std::unique_ptr<eng::Node> build_section() {
    auto display = std::make_unique<CreditsSectionDisplay>();
    display->set_name("CreditsSection");
    display->add_theme_constant_override("margin_bottom", 28);
    auto* column = display->add_new<eng::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 10);
    auto* header = column->add_new<eng::HBoxContainer>("Header");
    header->add_theme_constant_override("separation", 16);
    auto* image = header->add_new<eng::TextureRect>("Image");
    image->set_custom_minimum_size(eng::Vector2(IMAGE_SIZE, IMAGE_SIZE));
    // Ignoring the texture's own size lets the custom minimum decide, and the aspect is kept
    // inside that square: a 192 by 96 picture is drawn 96 by 48, centred.
    image->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    image->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    auto* texts = header->add_new<eng::VBoxContainer>("Texts");
    // The texts take the width left beside the picture, which gives the wrapping information label
    // a width to wrap at.
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    texts->set_v_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    auto* title = texts->add_new<eng::Label>("Title", "");
    title->add_theme_font_size_override("font_size", TITLE_FONT_SIZE);
    auto* information = texts->add_new<eng::Label>("Information", "");
    information->add_theme_font_size_override("font_size", INFORMATION_FONT_SIZE);
    information->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    auto* rule = column->add_new<eng::ColorRect>("Rule");
    // Only the height is fixed; the column stretches the rule to its own width.
    rule->set_custom_minimum_size(eng::Vector2(0, RULE_HEIGHT));
    auto* entries = column->add_new<eng::VBoxContainer>("Entries");
    entries->add_theme_constant_override("separation", 8);

    // The parts belong to the node tree; these are weak references to them.
    display->section_title = title;
    display->section_information = information;
    display->section_image = image;
    display->section_entry_container = entries;
    display->scene_section_entry = eng::load<eng::PackedScene>(CreditsEntryDisplay::SCENE_PATH);
    display->to_set_color_highlight = {title};
    // The background colour goes to the rule alone, so it shows as a line under the header and not
    // as a filled area.
    display->to_set_color_bg = {rule};
    return display;
}

}  // namespace

// The entry scene is listed because build_section loads it.
const eng::SceneRegistration registration{
    CreditsSectionDisplay::SCENE_PATH, build_section, {CreditsEntryDisplay::SCENE_PATH}};
