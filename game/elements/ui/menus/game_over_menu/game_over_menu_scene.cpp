// The level-clear and the game-over menus, built in code: one layout, with the parts and sounds of each.
#include <memory>

#include "engine/anim/animation.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/elements/ui/menus/leaderboard_button.h"
#include "game/modules/ui_factory/extended_button.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/level/level_transition.h"
#include "game/systems/switchable/switch_animations.h"
#include "game/systems/ui/level_info_display.h"

namespace {

// The menu is one column for a portrait screen.
constexpr float COLUMN_WIDTH = 500.0f;
// The row inside the card is inset by 14 on each side, which leaves 120 - 28 = 92 of height for
// the icon of 88. A larger icon or inset needs a taller card.
constexpr float CARD_HEIGHT = 120.0f;
constexpr float CARD_ICON_SIZE = 88.0f;
constexpr float LINES_HEIGHT = 300.0f;
constexpr float GROUP_ICON_SIZE = 56.0f;
constexpr float BACKDROP_ALPHA = 0.8f;
constexpr float FLASH_ALPHA = 0.5f;
constexpr double FLASH_TIME = 0.3;
constexpr double COMPLETE_TIME = 0.3;
constexpr float COMPLETE_GROW = 1.15f;
constexpr float BUTTON_WIDTH = 150.0f;
// Distance from the bottom edge of the screen up to the top of the "next" sign. The sign itself is
// 30 high, so it spans from 80 to 50 above the edge.
constexpr float NEXT_SIGN_BOTTOM = 80.0f;
constexpr float BUTTON_HEIGHT = 52.0f;

// Which of the two menus a scene is.
enum class Kind { LevelClear, GameOver };

// Adds a rectangle that fills its parent and ignores the mouse, so presses reach the controls
// behind it. The parent owns it and the returned pointer is only for wiring. Children draw in the
// order they are added, so a cover that is to lie behind the rest must be added first.
eng::ColorRect* add_cover(eng::Control& parent, const char* name, eng::Color color) {
    auto* cover = parent.add_new<eng::ColorRect>(name, color);
    cover->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    cover->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return cover;
}

eng::Label* add_label(eng::Control& parent, const char* name, const char* text, int size) {
    auto* label = parent.add_new<eng::Label>(name, text);
    label->add_theme_font_size_override("font_size", size);
    return label;
}

// The level's card: its colour behind, its icon, its name, goal and highscore.
void add_level_card(GameOverMenu& menu, eng::Control& column) {
    // The card is built with empty texts and no icon texture. The nodes that show the level's data
    // are handed over through the card's own fields at the end, so a node added here stays blank
    // unless it is wired there too.
    auto* card = column.add_new<LevelInfoDisplay>("LevelCard");
    card->set_custom_minimum_size(eng::Vector2(COLUMN_WIDTH, CARD_HEIGHT));
    card->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    eng::ColorRect* background = add_cover(*card, "Background", eng::Color::WHITE);
    auto* stripe = card->add_new<eng::ColorRect>("Stripe");
    stripe->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::LeftWide);
    // The stripe is anchored to the left edge over the full height, so a right offset of 8 makes
    // it 8 wide.
    stripe->set_offset(eng::Control::SIDE_RIGHT, 8);
    auto* row = card->add_new<eng::HBoxContainer>("Row");
    row->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, 14);
    row->add_theme_constant_override("separation", 12);
    auto* icon = row->add_new<eng::TextureRect>("Icon");
    icon->set_custom_minimum_size(eng::Vector2(CARD_ICON_SIZE, CARD_ICON_SIZE));
    // Without this the texture's own size would become the smallest size of the icon, and a large
    // picture would push the card apart. The custom minimum size alone decides the 88 by 88.
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    auto* texts = row->add_new<eng::VBoxContainer>("Texts");
    // The texts take the width the icon leaves: 500 - 28 for the insets - 88 - 12 of separation =
    // 372. The goal wraps within that.
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    card->_label_level_name = add_label(*texts, "Name", "", 26);
    eng::Label* goal = add_label(*texts, "Goal", "", 16);
    goal->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    card->_level_goal_text = goal;
    card->_level_highscore_text = add_label(*texts, "Highscore", "", 16);
    card->_to_set_level_color = {background};
    card->_to_set_level_highlight_color = {stripe};
    card->_trect_level_icons = {icon};
    menu._level_display = card;
}

// The score with the icon of the group on screen beside it.
void add_performance(GameOverMenu& menu, eng::Control& column) {
    auto* row = column.add_new<eng::HBoxContainer>("PerformanceRow");
    row->set_alignment(eng::BoxContainer::Alignment::Center);
    row->add_theme_constant_override("separation", 16);
    auto* group_icon = row->add_new<eng::TextureRect>("GroupIcon");
    group_icon->set_custom_minimum_size(eng::Vector2(GROUP_ICON_SIZE, GROUP_ICON_SIZE));
    group_icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    group_icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    menu._group_icon = group_icon;
    eng::Label* performance = add_label(*row, "Performance", "", 34);
    // Keeps the score vertically centred against the icon, which is 56 high, instead of stretching
    // over the row's height.
    performance->set_v_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    menu._performance_label = performance;
}

// The factory hands over an owning pointer. Name and size are set while the button is still held
// here, then the row takes ownership and the caller gets a plain pointer that lives as long as the
// row keeps the button.
ExtendedButton* add_button(eng::Control& row, const char* name, const char* text, bool magenta) {
    std::unique_ptr<ExtendedButton> button = UIFactory::get_button(text, {}, magenta);
    button->set_name(name);
    button->set_custom_minimum_size(eng::Vector2(BUTTON_WIDTH, BUTTON_HEIGHT));
    return row.add_child(std::move(button));
}

// Fills the column from top to bottom in the order of the calls, so moving a block moves it on
// screen. The kind decides the optional parts: the game-over menu gets the heading and the tip,
// the level-clear menu the summaries and the leaderboards button. The menu's fields for the parts
// of the other kind are not set here, so code that uses them has to allow for that.
void add_column(GameOverMenu& menu, eng::Control& center, Kind kind) {
    auto* column = center.add_new<eng::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 14);
    if (kind == Kind::GameOver) {
        eng::Label* heading = add_label(*column, "Heading", "menu_gameover_heading", 40);
        heading->set_horizontal_alignment(eng::HorizontalAlignment::Center);
        heading->add_theme_color_override("font_color", KV7Colors::MAGENTA_VERY_BRIGHT);
    }
    add_level_card(menu, *column);
    add_performance(menu, *column);
    auto* lines = column->add_new<eng::MarginContainer>("Lines");
    // The container is still empty here. Its minimum size reserves the 300 of height, so the parts
    // below it do not move as lines come in, as long as these fit.
    lines->set_custom_minimum_size(eng::Vector2(COLUMN_WIDTH, LINES_HEIGHT));
    menu._lines_container = lines;
    if (kind == Kind::LevelClear) {
        auto* summaries = column->add_new<eng::HBoxContainer>("Resume");
        summaries->set_alignment(eng::BoxContainer::Alignment::Center);
        summaries->add_theme_constant_override("separation", 20);
        menu._resume_container = summaries;
    } else {
        eng::Label* tip = add_label(*column, "Tip", "", 18);
        tip->set_autowrap_mode(eng::AutowrapMode::WordSmart);
        tip->set_horizontal_alignment(eng::HorizontalAlignment::Center);
        // A wrapping label needs a width to wrap at, while the 0 leaves its height to the text.
        tip->set_custom_minimum_size(eng::Vector2(COLUMN_WIDTH, 0));
        tip->add_theme_color_override("font_color", KV7Colors::GREY_LIGHT);
        menu._tip = tip;
    }
    auto* buttons = column->add_new<eng::HBoxContainer>("Buttons");
    buttons->set_alignment(eng::BoxContainer::Alignment::Center);
    buttons->add_theme_constant_override("separation", 12);
    // The "complete" animation scales this row, and scaling works around the pivot. The point
    // (250, 26) is the middle of a row 500 wide and 52 high, the button height, so the row grows
    // evenly to all sides. The three level-clear buttons need 3 * 150 + 2 * 12 = 474 and fit in
    // that width. Change the pivot together with the column width or the button height.
    buttons->set_pivot_offset(eng::Vector2(COLUMN_WIDTH / 2, 26));
    menu._retry_button = add_button(*buttons, "Retry", "menu_gameover_retry", true);
    if (kind == Kind::LevelClear) {
        auto* leaderboards = buttons->add_new<LeaderboardButton>("Leaderboards");
        leaderboards->set_enable_text(true);
        leaderboards->set_custom_minimum_size(eng::Vector2(BUTTON_WIDTH, BUTTON_HEIGHT));
        menu._leaderboards_button = leaderboards;
    }
    menu._continue_button = add_button(*buttons, "Continue", "menu_gameover_continue", false);
}

// The press that reveals: the whole screen while the lines are shown, hidden once the buttons come on.
void add_skip_and_next(GameOverMenu& menu) {
    // Added to the menu after the column, so it lies over the buttons and takes their presses for
    // as long as it is visible. It is flat so that the menu shows through.
    std::unique_ptr<ExtendedButton> made = UIFactory::get_button();
    made->set_name("Skip");
    made->set_flat(true);
    made->_tts_hover_disabled = true;
    ExtendedButton* skip = menu.add_child(std::move(made));
    skip->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    menu._skip_button = skip;
    eng::Label* next = add_label(menu, "NextSign", "menu_gameover_next", 20);
    next->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomWide);
    // Offsets from the bottom edge are negative upwards: the top lies at -80 and the bottom at -80
    // + 30 = -50.
    next->set_offset(eng::Control::SIDE_TOP, -NEXT_SIGN_BOTTOM);
    next->set_offset(eng::Control::SIDE_BOTTOM, -NEXT_SIGN_BOTTOM + 30);
    next->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    next->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // Starts fully transparent; the switch below fades it in and out. The fade finds the label by
    // its node name, so the two strings must stay equal.
    next->set_modulate(eng::Color(1, 1, 1, 0));
    auto* next_switch = menu.add_new<Switch_Oning_Offing_AnimationPlayer>("NextSwitch");
    SwitchAnimations::add_control_fade(*next_switch, "NextSign");
    menu._next_switch = next_switch;
}

// Builds the two short effects the menu plays by name. Track paths are relative to the menu, the
// player's parent, and consist of the node names given in this file, so renaming or moving a node
// means changing its path here.
void add_anims(GameOverMenu& menu) {
    auto* anims = menu.add_new<eng::AnimationPlayer>("Anims");
    auto flash = std::make_shared<eng::Animation>(FLASH_TIME);
    // The white cover jumps to half opacity and fades to nothing in 0.3 seconds. Ending at 0
    // matters, as the cover stays in the tree over the backdrop.
    flash->add_value_track("Flash", eng::prop::ui::modulate_a)
        .insert_key(0, FLASH_ALPHA)
        .insert_key(FLASH_TIME, 0.0f);
    anims->add_animation("flash", flash);
    auto complete = std::make_shared<eng::Animation>(COMPLETE_TIME);
    // The button row starts at 115 percent and settles at its normal size, so it ends exactly as
    // the layout placed it.
    complete->add_value_track("Center/Column/Buttons", eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(COMPLETE_GROW, COMPLETE_GROW))
        .insert_key(COMPLETE_TIME, eng::Vector2(1, 1));
    anims->add_animation("complete", complete);
    menu._anims = anims;
}

// Builds a whole menu that is not yet in the tree and gives it to the caller. The order of the
// parts is their drawing order: backdrop, flash, column, then the skip button and the sign on top.
std::unique_ptr<eng::Node> build_menu(Kind kind) {
    auto menu = std::make_unique<GameOverMenu>();
    menu->set_name(kind == Kind::LevelClear ? "LevelClearMenu" : "GameOverMenu");
    menu->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // After a death the tree is paused: the menu's frames, waits and animations run all the same.
    menu->set_process_mode(eng::Node::ProcessMode::Always);
    add_cover(*menu, "Backdrop", KV7Colors::BLACK.with_alpha(BACKDROP_ALPHA));
    // Transparent until the "flash" animation plays. It comes before the column, so the flash
    // lights up the backdrop and not the texts.
    add_cover(*menu, "Flash", eng::Color(1, 1, 1, 0));
    auto* center = menu->add_new<eng::CenterContainer>("Center");
    center->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    center->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    add_column(*menu, *center, kind);
    add_skip_and_next(*menu);
    add_anims(*menu);
    // The step sounds belong to the level-clear menu alone. For a game over they are left as they
    // were, so playing them has to be optional.
    if (kind == Kind::LevelClear) {
        menu->_sfx_start = std::make_shared<eng::SoundEvent>("PLAY_UI_LEVELCLEAR");
        menu->_sfx_step = std::make_shared<eng::SoundEvent>("PLAY_UI_LEVELCLEAR_STEP");
        menu->_sfx_step_pre = std::make_shared<eng::SoundEvent>("PLAY_UI_LEVELCLEAR_STEP_PRE");
        menu->_sfx_complete = std::make_shared<eng::SoundEvent>("PLAY_UI_LEVELCLEAR_COMPLETE");
    } else {
        menu->_sfx_start = std::make_shared<eng::SoundEvent>("PLAY_UI_GAMEOVER");
        menu->_sfx_complete = std::make_shared<eng::SoundEvent>("PLAY_UI_GAMEOVER_COMPLETE");
    }
    // Both transitions are loaded with the menu, so they are at hand when a button is pressed.
    // Retry and exit use different scenes.
    menu->retry_transition_scene = eng::load<eng::PackedScene>(LevelTransition::FADEOUT_SCENE_PATH);
    menu->exit_transition_scene = eng::load<eng::PackedScene>(LevelTransition::SCENE_PATH);
    return menu;
}

}  // namespace

// These two objects register the builders as the program starts, each under the path by which the
// menu is requested. The lambdas fix the kind, because a builder is called without arguments.
const eng::SceneRegistration level_clear_registration{GameOverMenu::LEVEL_CLEAR_SCENE_PATH,
                                                      [] { return build_menu(Kind::LevelClear); }};
const eng::SceneRegistration game_over_registration{GameOverMenu::GAME_OVER_SCENE_PATH,
                                                    [] { return build_menu(Kind::GameOver); }};
