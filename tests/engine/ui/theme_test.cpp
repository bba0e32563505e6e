/*
 * Sets a Theme on a container and reads it back through the buttons below it. A lookup goes from a
 * type variation along its base types and ends at the default look, while an override on the
 * control itself wins over the theme. The same getters are called again after a swap, so their
 * answers must follow the theme now set.
 */
#include "engine/ui/theme.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/vbox_container.h"

using namespace eng;

TEST(Theme, VariationOverridesItsBaseAndSwapsAtRunTime) {
    SceneTree tree;
    const Color magenta(1, 0, 1);
    auto theme = std::make_shared<Theme>();
    theme->set_color("font_color", "Button", Color::WHITE);
    theme->set_color("font_hover_color", "Button", Color::BLACK);
    theme->set_type_variation("button_magenta", "Button");
    theme->set_color("font_color", "button_magenta", magenta);
    // This makes a chain of three: main finds h_separation on button_magenta_main, font_color on
    // button_magenta and font_hover_color on Button.
    theme->set_type_variation("button_magenta_main", "button_magenta");
    theme->set_constant("h_separation", "button_magenta_main", 9);

    auto* box = tree.get_root()->add_new<VBoxContainer>();
    box->set_theme(theme);
    auto* plain = box->add_new<Button>("Button", "plain");
    auto* main = box->add_new<Button>("Button", "main");
    main->set_theme_type_variation("button_magenta_main");
    EXPECT_EQ(plain->get_theme_color("font_color"), Color::WHITE);
    EXPECT_EQ(main->get_theme_color("font_color"), magenta);
    EXPECT_EQ(main->get_theme_color("font_hover_color"), Color::BLACK);  // from the base type
    EXPECT_EQ(main->get_theme_constant("h_separation"), 9);

    // A high-contrast swap: the new theme replaces the look of the whole subtree.
    auto contrast = std::make_shared<Theme>();
    // This theme declares no variations, yet main, which still names button_magenta_main, must get
    // the color set for Button.
    contrast->set_color("font_color", "Button", Color(1, 1, 0));
    box->set_theme(contrast);
    EXPECT_EQ(main->get_theme_color("font_color"), Color(1, 1, 0));
    main->add_theme_color_override("font_color", Color::BLACK);
    EXPECT_EQ(main->get_theme_color("font_color"), Color::BLACK);
    // Items no theme defines come from the default look.
    EXPECT_EQ(plain->get_theme_constant("h_separation"), 4);
}
