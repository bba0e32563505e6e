/*
 * Fills one credits row from a record and builds the scene for it: a tinted panel holding a
 * picture, a column of three texts and a second picture. build_entry stores the parts in the
 * display's weak members and set_entry_info later writes through them, so a scene lacking a part
 * still works.
 */
#include "game/elements/ui/menus/credits_menu/credits_entry_display.h"

#include <memory>

#include "engine/scene/scene_registration.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/menus/credits_menu/credits_display_helpers.h"
#include "game/elements/ui/menus/credits_menu/credits_section_info.h"

// The texts and pictures are written on each call, empty values included, so a display that showed
// another entry keeps nothing of it.
void CreditsEntryDisplay::set_entry_info(const CreditsEntryInfo& info, const CreditsSectionInfo& section) {
    show_credits_text(entry_name.get(), info.entry_name);
    show_credits_text(entry_role.get(), info.entry_role);
    show_credits_text(entry_information.get(), info.entry_information);
    show_credits_picture(entry_texture.get(), info.entry_texture);
    show_credits_picture(entry_texture_2.get(),
                         info.entry_texture_2 ? info.entry_texture_2 : section.default_entry_texture_2);
    tint_credits_controls(to_set_color_highlight, info.entry_color_highlight);
    // A self tint does not reach children, so the panel's background colour leaves the texts and
    // pictures inside it alone.
    tint_credits_controls(to_set_color_bg, info.entry_color_bg);
}

namespace {

constexpr float PICTURE_SIZE = 64.0f;
constexpr float TEXTS_WIDTH = 300.0f;
constexpr int NAME_FONT_SIZE = 24;
constexpr int ROLE_FONT_SIZE = 18;
constexpr int INFORMATION_FONT_SIZE = 15;
// The background tint shows through at this strength.
constexpr float BACKGROUND_ALPHA = 0.3f;
constexpr float PANEL_MARGIN = 8.0f;

eng::TextureRect* add_picture(eng::Control& row, const char* name) {
    auto* picture = row.add_new<eng::TextureRect>(name);
    picture->set_custom_minimum_size(eng::Vector2(PICTURE_SIZE, PICTURE_SIZE));
    // The texture's own size is ignored for layout, so the 64 by 64 minimum decides; a 128 by 64
    // picture is then drawn 64 by 32.
    picture->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    picture->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    picture->set_v_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    return picture;
}

// Names and roles keep to one line; only the information wraps, as wrapping text is laid out again
// whenever its width changes.
eng::Label* add_text(eng::Control& texts, const char* name, int font_size, bool wraps) {
    auto* label = texts.add_new<eng::Label>(name, "");
    label->add_theme_font_size_override("font_size", font_size);
    if (wraps) label->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    return label;
}

std::unique_ptr<eng::Node> build_entry() {
    auto display = std::make_unique<CreditsEntryDisplay>();
    display->set_name("CreditsEntry");
    // A white panel, shared by every entry: the entry's background colour tints it.
    static const std::shared_ptr<eng::StyleBoxFlat> panel = [] {
        auto made = std::make_shared<eng::StyleBoxFlat>();
        made->set_bg_color(eng::Color(1, 1, 1, BACKGROUND_ALPHA));
        made->set_content_margin_all(PANEL_MARGIN);
        return made;
    }();
    // The style box is shared, so changing its colour here would change all entries; a colour for
    // one entry goes through to_set_color_bg instead.
    display->add_theme_stylebox_override("panel", panel);
    display->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* row = display->add_new<eng::HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 12);
    display->entry_texture = add_picture(*row, "Picture");
    auto* texts = row->add_new<eng::VBoxContainer>("Texts");
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    // With both pictures shown the panel needs at least 8 + 64 + 12 + 300 + 12 + 64 + 8 = 468
    // pixels of width.
    texts->set_custom_minimum_size(eng::Vector2(TEXTS_WIDTH, 0));
    eng::Label* name = add_text(*texts, "Name", NAME_FONT_SIZE, false);
    display->entry_name = name;
    display->entry_role = add_text(*texts, "Role", ROLE_FONT_SIZE, false);
    display->entry_information = add_text(*texts, "Information", INFORMATION_FONT_SIZE, true);
    display->entry_texture_2 = add_picture(*row, "Picture2");
    display->to_set_color_highlight = {name};
    // The display lists itself; the reference is weak, so it does not keep the display alive.
    display->to_set_color_bg = {display.get()};
    return display;
}

}  // namespace

const eng::SceneRegistration registration{CreditsEntryDisplay::SCENE_PATH, build_entry};
