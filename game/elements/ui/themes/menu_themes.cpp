/*
 * Builds the menu themes in code and registers each under its resource path. A palette holds what
 * differs between the looks; build() turns it into a theme through box() and button_look(), so
 * both looks share one set of theme types, margins and font sizes. theme_for() then loads one of
 * them by path.
 */
#include "game/elements/ui/themes/menu_themes.h"

#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/theme.h"

namespace {

constexpr int MARGIN = 24;
constexpr int FONT_SIZE = 22;
constexpr float BUTTON_MARGIN_H = 14.0f;
constexpr float BUTTON_MARGIN_V = 8.0f;
constexpr float RADIUS = 10.0f;

// The colours that make one look.
struct Palette {
    // The palettes below fill these fields by position. Most are colours, so swapping two of them
    // still compiles but changes the look.
    eng::Color panel;
    eng::Color sub_panel;
    eng::Color button;
    eng::Color button_hover;
    eng::Color button_pressed;
    eng::Color magenta;
    eng::Color magenta_hover;
    eng::Color text;
    eng::Color border;
    float border_width;
};

// The border is transparent and 0 wide, so this look has no outlines.
constexpr Palette DEFAULT_LOOK{{0.12f, 0.10f, 0.22f, 0.96f}, {0.20f, 0.17f, 0.34f, 1.0f},
                               {0.28f, 0.24f, 0.48f, 1.0f},  {0.36f, 0.31f, 0.60f, 1.0f},
                               {0.18f, 0.15f, 0.32f, 1.0f},  {0.80f, 0.16f, 0.52f, 1.0f},
                               {0.92f, 0.26f, 0.64f, 1.0f},  {1.0f, 1.0f, 1.0f, 1.0f},
                               {0.0f, 0.0f, 0.0f, 0.0f},     0.0f};
// Black panels, white outlines and yellow for the strong buttons.
constexpr Palette HIGH_CONTRAST_LOOK{{0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f},
                                     {0.0f, 0.0f, 0.0f, 1.0f}, {0.25f, 0.25f, 0.25f, 1.0f},
                                     {0.4f, 0.4f, 0.4f, 1.0f}, {0.45f, 0.38f, 0.0f, 1.0f},
                                     {0.6f, 0.5f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
                                     {1.0f, 1.0f, 1.0f, 1.0f}, 3.0f};

// Every style box of both looks comes from here, so radius and border are the same within a look
// and only fill and margins vary.
std::shared_ptr<eng::StyleBoxFlat> box(eng::Color colour, const Palette& look, float margin_h,
                                       float margin_v) {
    auto made = std::make_shared<eng::StyleBoxFlat>(colour);
    made->set_content_margin(eng::StyleBoxFlat::LEFT, margin_h);
    made->set_content_margin(eng::StyleBoxFlat::RIGHT, margin_h);
    made->set_content_margin(eng::StyleBoxFlat::TOP, margin_v);
    made->set_content_margin(eng::StyleBoxFlat::BOTTOM, margin_v);
    made->set_corner_radius(RADIUS);
    made->set_border_color(look.border);
    made->set_border_width_all(look.border_width);
    return made;
}

// Only the normal and hover fills vary per button type. Pressed comes from the palette, so a
// magenta button takes the same pressed fill as a plain one.
void button_look(eng::Theme& theme, std::string_view type, eng::Color normal, eng::Color hover,
                 const Palette& look) {
    theme.set_stylebox("normal", type, box(normal, look, BUTTON_MARGIN_H, BUTTON_MARGIN_V));
    theme.set_stylebox("hover", type, box(hover, look, BUTTON_MARGIN_H, BUTTON_MARGIN_V));
    theme.set_stylebox("pressed", type, box(look.button_pressed, look, BUTTON_MARGIN_H, BUTTON_MARGIN_V));
    // Same fill as "pressed", so a held or toggled button does not change under the pointer.
    theme.set_stylebox("hover_pressed", type,
                       box(look.button_pressed, look, BUTTON_MARGIN_H, BUTTON_MARGIN_V));
    // The normal fill at alpha 0.4, which sets a disabled button apart without a palette entry of
    // its own.
    theme.set_stylebox("disabled", type,
                       box(normal.with_alpha(0.4f), look, BUTTON_MARGIN_H, BUTTON_MARGIN_V));
    for (std::string_view colour : {"font_color", "font_hover_color", "font_pressed_color",
                                    "font_hover_pressed_color", "font_focus_color"})
        theme.set_color(colour, type, look.text);
}

std::shared_ptr<eng::Resource> build(const Palette& look) {
    auto theme = std::make_shared<eng::Theme>();
    theme->set_default_font_size(FONT_SIZE);
    for (std::string_view side : {"margin_left", "margin_right", "margin_top", "margin_bottom"})
        theme->set_constant(side, "MarginContainer", MARGIN);
    theme->set_constant("normal_font_size", "RichTextLabel", FONT_SIZE);
    theme->set_stylebox("panel", "PanelContainer", box(look.panel, look, MARGIN, MARGIN));
    // The variation is based on the plain panel and replaces its box; the level list asks for it
    // by this name.
    theme->set_type_variation("panelcontainer_sub1", "PanelContainer");
    // Integer division: 24 / 2 gives a margin of 12, half that of the outer panel.
    theme->set_stylebox("panel", "panelcontainer_sub1", box(look.sub_panel, look, MARGIN / 2, MARGIN / 2));
    button_look(*theme, "Button", look.button, look.button_hover, look);
    theme->set_type_variation("button_magenta", "Button");
    button_look(*theme, "button_magenta", look.magenta, look.magenta_hover, look);
    theme->set_type_variation("button_magenta_main", "Button");
    // The two magentas change places: the main button rests on the brighter one and turns to the
    // darker one on hover.
    button_look(*theme, "button_magenta_main", look.magenta_hover, look.magenta, look);
    theme->set_color("font_color", "Label", look.text);
    return theme;
}

}  // namespace

std::shared_ptr<eng::Theme> MenuThemes::theme_for(bool high_contrast) {
    return eng::load<eng::Theme>(high_contrast ? HC_THEME : MENU_THEME);
}

// The builders run through these registrations, so a path that differs from the one theme_for()
// loads would leave that look unfound.
const eng::ResourceRegistration menu_theme{MenuThemes::MENU_THEME, [] { return build(DEFAULT_LOOK); }};
const eng::ResourceRegistration hc_theme{MenuThemes::HC_THEME, [] { return build(HIGH_CONTRAST_LOOK); }};
