// The line scenes of the level-end menu, one per line style and the summary line, built in code.
#include <memory>
#include <string>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/color_rect.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/ui/menus/game_over_menu/game_over_line.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

using LineStyle = LevelEndMenu::LineStyle;

constexpr float LINE_WIDTH = 460.0f;
constexpr float ICON_SIZE = 36.0f;
constexpr float SEPARATOR_HEIGHT = 2.0f;
constexpr float SEPARATOR_ALPHA = 0.5f;

// How a line style looks: its font sizes, the colour of its title, a fixed star picture before the texts,
// whether its texts sit in the middle.
struct LineLook {
    // These defaults are the look of the plain line, so a style names only what differs from them.
    int title_size = 22;
    int value_size = 22;
    eng::Color color = eng::Color::WHITE;
    // Empty means that no star picture is added.
    std::string_view star;
    bool centred = false;
};

// The text starts empty and is written by set_info. With `expand` the label takes the free width
// and pushes what follows it to the right edge.
eng::Label* add_label(GameOverLine& line, const char* name, int size, eng::Color color, bool expand) {
    auto* label = line.add_new<eng::Label>(name, "");
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", color);
    label->set_v_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    if (expand) label->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    return label;
}

eng::TextureRect* add_picture(GameOverLine& line, const char* name) {
    auto* picture = line.add_new<eng::TextureRect>(name);
    // The minimum size holds even without a texture, so a line given no icon keeps a gap of 36 and
    // its texts stay aligned with those of its neighbours.
    picture->set_custom_minimum_size(eng::Vector2(ICON_SIZE, ICON_SIZE));
    picture->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    picture->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    return picture;
}

// A line that fades in and grows to its size when its switch turns on.
std::unique_ptr<GameOverLine> new_line(const char* name) {
    auto line = std::make_unique<GameOverLine>();
    line->set_name(name);
    // Every line gets the same width and is centred in its group, so titles and values line up in
    // columns from line to line.
    line->set_custom_minimum_size(eng::Vector2(LINE_WIDTH, 0));
    line->set_h_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    line->add_theme_constant_override("separation", 12);
    line->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* animation = line->add_new<Switch_Oning_Offing_AnimationPlayer>("Animation");
    SwitchAnimations::add_control_fade(*animation, ".");
    // turn_on waits on this player; without it the line would count as shown immediately.
    line->_animation = animation;
    return line;
}

std::unique_ptr<eng::Node> build_line(const LineLook& look) {
    std::unique_ptr<GameOverLine> line = new_line("GameOverLine");
    if (look.centred) line->set_alignment(eng::BoxContainer::Alignment::Center);
    // The star is not stored in `_icon`, so set_info, which replaces the icon's texture, leaves it
    // alone.
    if (!look.star.empty()) add_picture(*line, "Star")->set_texture(eng::load<eng::Texture2D>(look.star));
    eng::TextureRect* icon = add_picture(*line, "Icon");
    // In a line that is not centred the title expands and the value ends up at the right edge.
    // With icon, title and value, 460 less 36 for the icon and two gaps of 12 leaves 400 for the
    // two texts. A centred line must not expand its title, as that would use up the free space the
    // alignment works with.
    eng::Label* title = add_label(*line, "Title", look.title_size, look.color, !look.centred);
    // The value is white, so the line colour tints it plainly.
    eng::Label* value = add_label(*line, "Value", look.value_size, eng::Color::WHITE, false);
    line->_icon = icon;
    line->_label_title_text = title;
    line->_label_value_text = value;
    // The title is in neither list, so it keeps the colour of its style whatever line colour is
    // set.
    line->_to_set_modulate = {value};
    line->_to_set_self_modulate = {icon};
    return line;
}

std::unique_ptr<eng::Node> build_separator() {
    // The separator has no labels and no icon; set_info passes over the missing parts.
    std::unique_ptr<GameOverLine> line = new_line("GameOverLineSeparator");
    // A line colour multiplies this white, so a tinted rule keeps its half transparency.
    auto* rule = line->add_new<eng::ColorRect>("Rule", eng::Color(1, 1, 1, SEPARATOR_ALPHA));
    rule->set_custom_minimum_size(eng::Vector2(0, SEPARATOR_HEIGHT));
    rule->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    rule->set_v_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    line->_to_set_self_modulate = {rule};
    return line;
}

// A summary line: an icon and a value, in the column beside the groups.
std::unique_ptr<eng::Node> build_resume() {
    std::unique_ptr<GameOverLine> line = new_line("GameOverLineResume");
    // Undoes the fixed width from new_line, since the summary column is not laid out like the
    // groups.
    line->set_custom_minimum_size(eng::Vector2());
    line->set_h_size_flags(eng::Control::SIZE_FILL);
    eng::TextureRect* icon = add_picture(*line, "Icon");
    eng::Label* value = add_label(*line, "Value", 22, eng::Color::WHITE, true);
    line->_icon = icon;
    // There is no title label, so a title given to set_info has no effect here.
    line->_label_value_text = value;
    line->_to_set_modulate = {value};
    return line;
}

// The registrations and the menu take their paths from the same function, so they cannot drift
// apart. It reads only constexpr data and can therefore run while the registrations below are
// initialised.
std::string path_of(LineStyle style) {
    return GameOverMenu::line_scene_path(style);
}

const eng::SceneRegistration default_line{path_of(LineStyle::Default), [] { return build_line({}); }};
// The star picture is listed after the builder because build_line loads it.
const eng::SceneRegistration star_locked_line{
    path_of(LineStyle::StarLocked),
    [] { return build_line({.color = KV7Colors::GREY_LIGHT, .star = StarInfo::ICON_STAR_EMPTY}); },
    {StarInfo::ICON_STAR_EMPTY}};
const eng::SceneRegistration star_unlocked_line{path_of(LineStyle::StarUnlocked),
                                                [] { return build_line({.star = StarInfo::ICON_STAR}); },
                                                {StarInfo::ICON_STAR}};
const eng::SceneRegistration star_new_line{
    path_of(LineStyle::StarNew),
    [] { return build_line({.color = KV7Colors::MAGENTA_VERY_BRIGHT, .star = StarInfo::ICON_STAR}); },
    {StarInfo::ICON_STAR}};
const eng::SceneRegistration separator_line{path_of(LineStyle::Separator), build_separator};
const eng::SceneRegistration superscript_line{
    path_of(LineStyle::Superscript),
    [] { return build_line({.title_size = 16, .value_size = 16, .color = KV7Colors::GREY_LIGHT}); }};
// The only centred style: icon, title and value sit together in the middle of the line.
const eng::SceneRegistration notification_line{
    path_of(LineStyle::Notification), [] {
        return build_line(
            {.title_size = 20, .value_size = 20, .color = KV7Colors::PINK_BRIGHT, .centred = true});
    }};
const eng::SceneRegistration title_line{path_of(LineStyle::Title),
                                        [] { return build_line({.title_size = 30, .value_size = 30}); }};
// The summary line is not a line style, so it has a path of its own.
const eng::SceneRegistration resume_line{GameOverMenu::RESUME_LINE_PATH, build_resume};

}  // namespace
