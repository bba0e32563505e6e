/*
 * Builds the node tree of the heads-up display in code and registers the builder under the scene's
 * path. build_scene makes the root, adds the score scene to it and passes the root to one function
 * per part. Those functions create controls and animations, then store pointers to them in the
 * fields through which the display's code reaches them at run time. Siblings draw in the order
 * they are added, so the order of calls decides what covers what. Animation tracks find their
 * targets by node path, so a node renamed here needs the same change in the path strings.
 */
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_switch.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/hud/hud_coins.h"
#include "game/elements/ui/hud/hud_panels_scene.h"
#include "game/elements/ui/hud/hud_scene_parts.h"
#include "game/elements/ui/hud/hud_timer.h"
#include "game/systems/score/score_hud.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

using hud_scene::ignoring_mouse;
using hud_scene::MARGIN;
using hud_scene::TIMES;

constexpr float BOSS_BAR_WIDTH = 360.0f;
constexpr float BOSS_ICON_SIZE = 48.0f;
constexpr float SIGN_WIDTH = 420.0f;
constexpr float SIGN_HEIGHT = 90.0f;
constexpr float COINS_WIDTH = 120.0f;
constexpr const char* ICON_COIN = "res://elements/icons/icon_coin";
const eng::Color COIN_GOLD(1.0f, 0.82f, 0.2f);

// Adds a rectangle over the whole of `root`, transparent and hidden until something colours and
// shows it. The pointer passes through it, so even when shown it takes no touch from what lies
// below.
eng::ColorRect* add_overlay(eng::Control& root, const char* name) {
    auto* overlay = ignoring_mouse(root.add_new<eng::ColorRect>(name, eng::Color(0, 0, 0, 0)));
    overlay->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    overlay->set_visible(false);
    return overlay;
}

void add_timer(HUD& hud) {
    auto* label = ignoring_mouse(hud.add_new<eng::Label>("TimerLabel", "00:00"));
    label->add_theme_font_size_override("font_size", 24);
    label->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::TopLeft, int(MARGIN));
    // The timer node is a sibling of the label, not its parent, and reaches it through the `label`
    // field; without that assignment set_timer returns early and the text stays at 00:00.
    auto* timer = hud.add_new<HUD_Timer>("HUDTimer");
    timer->label = label;
    hud.timer = timer;
}

// The boss's picture, name and line above a bar of its life, under the score.
void add_boss_bar(HUD& hud) {
    auto* bar = ignoring_mouse(hud.add_new<eng::VBoxContainer>("BossBar"));
    bar->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterTop);
    // The anchor is the middle of the top edge, so moving left by half the width, 360 / 2 = 180,
    // centres the bar.
    bar->set_position(eng::Vector2(-BOSS_BAR_WIDTH / 2, 130));
    bar->set_custom_minimum_size(eng::Vector2(BOSS_BAR_WIDTH, 0));
    // With the pivot at half the width, scaling the bar spreads it equally to the left and right.
    bar->set_pivot_offset(eng::Vector2(BOSS_BAR_WIDTH / 2, 0));
    auto* head = ignoring_mouse(bar->add_new<eng::HBoxContainer>("Head"));
    auto* icon = ignoring_mouse(head->add_new<eng::TextureRect>("BossIcon"));
    icon->set_custom_minimum_size(eng::Vector2(BOSS_ICON_SIZE, BOSS_ICON_SIZE));
    // The picture's own size is ignored, so the minimum of 48 by 48 set above decides how large
    // the icon is, whatever texture a boss brings.
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    auto* names = ignoring_mouse(head->add_new<eng::VBoxContainer>("Names"));
    auto* name = ignoring_mouse(names->add_new<eng::Label>("BossName", ""));
    name->add_theme_font_size_override("font_size", 22);
    auto* line = ignoring_mouse(names->add_new<eng::Label>("BossPresentation", ""));
    line->add_theme_font_size_override("font_size", 14);
    auto* life = ignoring_mouse(bar->add_new<eng::ProgressBar>("BossLife"));
    life->set_show_percentage(false);
    life->set_step(0.0);
    // A maximum of 1 makes the bar take a fraction of the life rather than points: 0.25 fills a
    // quarter.
    life->set_max(1.0);
    life->set_custom_minimum_size(eng::Vector2(BOSS_BAR_WIDTH, 14));
    // The track path is resolved from the player's parent. This player hangs directly under the
    // display, so the plain name "BossBar" finds the box.
    auto* animation = hud.add_new<Switch_Oning_Offing_AnimationPlayer>("BossBarAnimation");
    SwitchAnimations::add_control_fade(*animation, "BossBar");
    hud._boss_hud_animation = animation;
    hud._boss_label = name;
    hud._boss_presentation_label = line;
    hud._boss_icon = icon;
    hud._boss_progress = life;
}

std::shared_ptr<eng::Animation> sign_show_animation() {
    const double end = TIMES.sign_in + TIMES.sign_hold + TIMES.sign_out;
    auto animation = std::make_shared<eng::Animation>(end);
    // With the times in TIMES the keys fall at 0, 0.35, 2.55 and 3.15 seconds. The two equal keys
    // in the middle hold the sign opaque between the fades.
    animation->add_value_track("LevelSign", eng::prop::ui::modulate_a)
        .insert_key(0, 0.0f)
        .insert_key(TIMES.sign_in, 1.0f)
        .insert_key(TIMES.sign_in + TIMES.sign_hold, 1.0f)
        .insert_key(end, 0.0f);
    // The sign starts hidden, so the animation itself turns it on at its first key and off at its
    // last; playing "show" is enough, with no separate call to show or hide it.
    animation->add_value_track("LevelSign", eng::prop::ui::visible)
        .insert_key(0, true)
        .insert_key(end, false);
    return animation;
}

// The level's name on a band of its colour, in the middle of the screen.
void add_level_sign(HUD& hud) {
    auto* sign = ignoring_mouse(hud.add_new<eng::Control>("LevelSign"));
    sign->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::Center);
    // Centres the sign on its anchor in the middle of the screen: 210 to the left and 45 up, half
    // of 420 by 90.
    sign->set_position(eng::Vector2(-SIGN_WIDTH / 2, -SIGN_HEIGHT / 2));
    sign->set_size(eng::Vector2(SIGN_WIDTH, SIGN_HEIGHT));
    sign->set_visible(false);
    // The band is white because its colour is set later through `_level_to_set_sign_color`. It is
    // added before the name so that the text draws over it.
    auto* band = ignoring_mouse(sign->add_new<eng::ColorRect>("Band", eng::Color(1, 1, 1, 0.85f)));
    band->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* name = ignoring_mouse(sign->add_new<eng::Label>("LevelName", ""));
    name->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    name->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    name->set_vertical_alignment(eng::VerticalAlignment::Center);
    name->add_theme_font_size_override("font_size", 34);
    auto* animation = hud.add_new<eng::AnimationPlayer>("LevelShowAnimation");
    animation->add_animation("show", sign_show_animation());
    hud._level_show_animation = animation;
    hud._level_name_label = name;
    hud._level_to_set_sign_color = band;
}

// Starts the node at `path` 1.3 times its size and tinted with `flash`, then brings both back to
// normal over `length` seconds. It animates self_modulate rather than modulate, so a lasting tint
// such as the coin's gold is multiplied by the flash and not overwritten.
std::shared_ptr<eng::Animation> pop(const std::string& path, double length, eng::Color flash) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track(path, eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(1.3f, 1.3f))
        .insert_key(length, eng::Vector2(1, 1));
    animation->add_value_track(path, eng::prop::ui::self_modulate)
        .insert_key(0, flash)
        .insert_key(length, eng::Color::WHITE);
    return animation;
}

}  // namespace

// The coin icon, the amount and the difference under it, at the top right.
void HUDCoins::add_counter(eng::Control& hud) {
    auto* box = ignoring_mouse(hud.add_new<eng::HBoxContainer>("Coins"));
    box->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::TopRight, int(MARGIN));
    // The offset is added to the position the preset gave, which keeps the margin: the box moves
    // 120 left to make room for its contents and 40 down.
    box->set_position(box->get_position() + eng::Vector2(-COINS_WIDTH, 40));
    box->set_pivot_offset(eng::Vector2(COINS_WIDTH / 2, 16));
    auto* icon = ignoring_mouse(box->add_new<eng::TextureRect>("CoinIcon"));
    icon->set_texture(eng::load<eng::Texture2D>(ICON_COIN));
    icon->set_custom_minimum_size(eng::Vector2(32, 32));
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    // The middle of the 32 by 32 icon, so the pop grows it around its centre instead of from its
    // top left corner.
    icon->set_pivot_offset(eng::Vector2(16, 16));
    icon->set_modulate(COIN_GOLD);
    auto* column = ignoring_mouse(box->add_new<eng::VBoxContainer>("Amounts"));
    auto* amount = ignoring_mouse(column->add_new<eng::Label>("Amount", "0"));
    amount->add_theme_font_size_override("font_size", 24);
    auto* adder = ignoring_mouse(column->add_new<eng::Label>("Adder", ""));
    adder->add_theme_font_size_override("font_size", 16);
    // The HUDCoins node is added beside the "Coins" box, not around it. The animation players
    // below are its children, so their paths climb one level with "../" before naming the box.
    auto* coins = hud.add_new<HUDCoins>("HUDCoins");
    auto* on_off = coins->add_new<Switch_Oning_Offing_AnimationPlayer>("OnOff");
    SwitchAnimations::add_control_fade(*on_off, "../Coins");
    auto* adder_animations = coins->add_new<eng::AnimationPlayer>("AdderAnimations");
    adder_animations->add_animation("gained",
                                    pop("../Coins/Amounts/Adder", TIMES.coins_pop, KV7Colors::GREENISH_BLUE));
    adder_animations->add_animation("spent",
                                    pop("../Coins/Amounts/Adder", TIMES.coins_pop, KV7Colors::RED_LIGHT));
    auto* coin_animations = coins->add_new<eng::AnimationPlayer>("CoinAnimations");
    coin_animations->add_animation("gained",
                                   pop("../Coins/CoinIcon", TIMES.coins_pop, KV7Colors::GREENISH_BLUE));
    // A white flash multiplies the icon's colour by one, so spending shows on the coin as a change
    // of size alone; the red tint is kept for "not_enough".
    coin_animations->add_animation("spent", pop("../Coins/CoinIcon", TIMES.coins_pop, eng::Color::WHITE));
    coin_animations->add_animation("not_enough",
                                   pop("../Coins/CoinIcon", TIMES.coins_not_enough, KV7Colors::RED_LIGHT));
    coins->_label_coins = amount;
    coins->_label_adder = adder;
    coins->_on_off_animation = on_off;
    coins->_adder_animations = adder_animations;
    coins->_coin_animations = coin_animations;
    // Two values of one switch tell counting up from counting down, while a single pair of play
    // and stop events serves both directions.
    coins->_sfx_coins_switch_up = std::make_shared<eng::SoundSwitch>("UI_COINSCOUNT", "INCREASE");
    coins->_sfx_coins_switch_down = std::make_shared<eng::SoundSwitch>("UI_COINSCOUNT", "DECREASE");
    coins->_sfx_play_coins = std::make_shared<eng::SoundEvent>("PLAY_UI_COINS_COUNT");
    coins->_sfx_stop_coins = std::make_shared<eng::SoundEvent>("STOP_UI_COINS_COUNT");
    coins->_sfx_not_enough = std::make_shared<eng::SoundEvent>("PLAY_UI_COINS_NOTENOUGH");
}

namespace {

// The returned pointer owns the root, and with it the parts added below; the fields filled in on
// the way only refer to those parts.
std::unique_ptr<eng::Node> build_scene() {
    auto hud = std::make_unique<HUD>();
    hud->set_name("HUD");
    // The root covers the whole screen, so without this it would catch the touches meant for the
    // level.
    hud->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    hud->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    hud->add_child(eng::load<eng::PackedScene>(ScoreHUD::SCENE_PATH)->instantiate());
    add_timer(*hud);
    add_boss_bar(*hud);
    add_level_sign(*hud);
    HUDCoins::add_counter(*hud);
    add_player_panels(*hud);
    // The overlays cover everything else of the display.
    hud->alpha = add_overlay(*hud, "Alpha");
    hud->add = add_overlay(*hud, "Add");
    // Additive blending brightens what lies below by the overlay's colour, and black changes
    // nothing, whereas "Alpha" covers the picture in proportion to its opacity.
    hud->add.get()->set_blend_mode(eng::BlendMode::Add);
    return hud;
}

}  // namespace

// A global constant, so the builder is registered during static initialisation, without a call
// from the display's code.
const eng::SceneRegistration registration{HUD::SCENE_PATH, build_scene};
