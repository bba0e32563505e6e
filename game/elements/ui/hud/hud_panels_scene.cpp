#include "game/elements/ui/hud/hud_panels_scene.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/ui/hud/hud_hp_bar.h"
#include "game/elements/ui/hud/hud_powerup_text.h"
#include "game/elements/ui/hud/hud_scene_parts.h"
#include "game/elements/ui/hud/hud_weapon_hold.h"
#include "game/elements/ui/hud/hud_weapon_tap.h"
#include "game/elements/ui/hud/hud_weapon_unit.h"
#include "game/systems/switchable/switch_animations.h"
#include "game/systems/ui/progress_bar_indexed_element_switch_animation.h"

namespace {

using hud_scene::ignoring_mouse;
using hud_scene::MARGIN;
using hud_scene::TIMES;

constexpr float HP_TOP = 52.0f;
constexpr float HEART_SIZE = 26.0f;
constexpr float LEVEL_PIP_SIZE = 10.0f;
constexpr float BADGE_SIZE = 64.0f;
constexpr float POTENTIAL_BAR_WIDTH = 12.0f;
constexpr float TAP_BAR_WIDTH = 14.0f;
// A tap bar is this many pixels tall per unit of its capacity.
constexpr float TAP_BAR_PIXELS_PER_UNIT = 3.0f;
constexpr float PANEL_WIDTH = 170.0f;
constexpr float PANEL_HEIGHT = 120.0f;
constexpr float TEXT_WIDTH = 200.0f;
constexpr float TEXT_HEIGHT = 34.0f;
const eng::Color SLOT(1, 1, 1, 0.18f);
const eng::Color GLOW(1, 1, 1, 0.6f);
const eng::Color TAP_FLASH(1.6f, 1.6f, 1.6f);

eng::ColorRect* add_rect(eng::Control& parent, const char* name, eng::Color color) {
    auto* rect = ignoring_mouse(parent.add_new<eng::ColorRect>(name, color));
    rect->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    return rect;
}

// ---- Rows of lit elements ----

// Gives `row` its container and one element of `size` that lights up, which the row copies as it grows.
// The element starts hidden: the panel's first update decides how many show.
void build_element_row(ProgressBarIndexed& row, float size) {
    ignoring_mouse(&row);
    auto* container = ignoring_mouse(row.add_new<eng::HBoxContainer>("Elements"));
    container->add_theme_constant_override("separation", 4);
    auto* element = ignoring_mouse(container->add_new<ProgressBarIndexedElementSwitchAnimation>("Element"));
    element->set_custom_minimum_size(eng::Vector2(size, size));
    element->set_visible(false);
    add_rect(*element, "Unlit", SLOT);
    eng::ColorRect* light = add_rect(*element, "Light", eng::Color::WHITE);
    light->set_pivot_offset(eng::Vector2(size, size) / 2.0f);
    auto* sw = element->add_new<Switch_Oning_Offing_AnimationPlayer>("Switch");
    SwitchAnimations::add_control_fade(*sw, "Light");
    element->_animation = sw;
    element->_when_disabling_play_off_first = true;
    row._elements_container = container;
}

ProgressBarIndexed* add_level_row(eng::Control& parent, const char* name) {
    auto* row = parent.add_new<ProgressBarIndexed>(name);
    build_element_row(*row, LEVEL_PIP_SIZE);
    row->set_custom_minimum_size(eng::Vector2(0, LEVEL_PIP_SIZE));
    return row;
}

// ---- Rows of bars ----

// An upright bar that fills from the bottom: an empty slot, and over it the body that the bar's switch
// fades in while the bar is on, with its base behind the fill.
ProgressBarFloat* add_upright_bar(eng::Control& row, float width, float height) {
    auto* bar = ignoring_mouse(row.add_new<ProgressBarFloat>("Bar"));
    bar->set_custom_minimum_size(eng::Vector2(width, height));
    bar->set_v_size_flags(eng::Control::SIZE_SHRINK_END);
    add_rect(*bar, "Slot", SLOT);
    auto* body = ignoring_mouse(bar->add_new<eng::Control>("Body"));
    body->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    eng::ColorRect* base = add_rect(*body, "Base", eng::Color(1, 1, 1, 0.45f));
    auto* fill = ignoring_mouse(body->add_new<eng::ProgressBar>("Fill"));
    fill->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    fill->set_show_percentage(false);
    fill->set_step(0.0);
    fill->set_fill_mode(eng::ProgressBar::FillMode::BottomToTop);
    fill->add_theme_stylebox_override("background", eng::StyleBoxFlat::make_empty());
    fill->add_theme_stylebox_override("fill", std::make_shared<eng::StyleBoxFlat>(eng::Color::WHITE));
    auto* on_off = bar->add_new<Switch_Oning_Offing_AnimationPlayer>("OnOff");
    SwitchAnimations::add_control_fade(*on_off, "Body");
    bar->_progress_bar = fill;
    bar->_to_set_color_base = {base};
    bar->_to_set_color_highlight = {fill};
    bar->_animation_on_off = on_off;
    return bar;
}

ProgressBarFloatMultiple* add_bar_row(eng::Control& parent, const char* name) {
    auto* row = ignoring_mouse(parent.add_new<ProgressBarFloatMultiple>(name));
    row->add_theme_constant_override("separation", 3);
    return row;
}

// ---- Badge and pop-up ----

// The weapon's icon on a square of its colour; `glow` adds a frame behind it for a switch to light.
HUDWeaponUnit* add_weapon_unit(eng::Control& parent, bool glow) {
    auto* unit = ignoring_mouse(parent.add_new<HUDWeaponUnit>("WeaponUnit"));
    unit->set_custom_minimum_size(eng::Vector2(BADGE_SIZE, BADGE_SIZE));
    unit->set_pivot_offset(eng::Vector2(BADGE_SIZE, BADGE_SIZE) / 2.0f);
    if (glow) {
        eng::ColorRect* frame = add_rect(*unit, "Glow", GLOW);
        frame->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, -4);
        frame->set_pivot_offset(eng::Vector2(BADGE_SIZE, BADGE_SIZE) / 2.0f);
        frame->set_modulate(eng::Color(1, 1, 1, 0));
    }
    eng::ColorRect* back = add_rect(*unit, "Back", eng::Color::WHITE);
    auto* icon = ignoring_mouse(unit->add_new<eng::TextureRect>("Icon"));
    icon->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, 8);
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    unit->_trect_to_set_icon = {icon};
    unit->_to_set_color = {back};
    unit->_to_set_color_highlight = {icon};
    return unit;
}

// The text grows in, stays `hold` and fades out.
std::shared_ptr<eng::Animation> text_animation(double hold) {
    const double end = TIMES.text_in + hold + TIMES.text_out;
    auto animation = std::make_shared<eng::Animation>(end);
    animation->add_value_track(".", eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(0.6f, 0.6f))
        .insert_key(TIMES.text_in, eng::Vector2(1, 1));
    animation->add_value_track(".", eng::prop::ui::modulate_a)
        .insert_key(0, 1.0f)
        .insert_key(TIMES.text_in + hold, 1.0f)
        .insert_key(end, 0.0f);
    return animation;
}

std::shared_ptr<eng::Animation> text_reset() {
    auto animation = std::make_shared<eng::Animation>(0.0);
    animation->add_value_track(".", eng::prop::ui::scale).insert_key(0, eng::Vector2(1, 1));
    animation->add_value_track(".", eng::prop::ui::modulate_a).insert_key(0, 1.0f);
    return animation;
}

// The pop-up over a panel: the text in the weapon's highlight on a band of its colour.
HUDPowerupText* add_powerup_text(eng::Control& panel, float x) {
    auto* text = ignoring_mouse(panel.add_new<HUDPowerupText>("PowerupText"));
    text->set_position(eng::Vector2(x, -TEXT_HEIGHT - 8));
    text->set_size(eng::Vector2(TEXT_WIDTH, TEXT_HEIGHT));
    text->set_pivot_offset(eng::Vector2(TEXT_WIDTH, TEXT_HEIGHT) / 2.0f);
    // Darker than the weapon's colour, so the text in its highlight stands out.
    eng::ColorRect* back = add_rect(*text, "Back", eng::Color(0.5f, 0.5f, 0.5f, 0.9f));
    auto* label = ignoring_mouse(text->add_new<eng::Label>("Text", ""));
    label->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    label->set_vertical_alignment(eng::VerticalAlignment::Center);
    label->add_theme_font_size_override("font_size", 18);
    // The player of the text's own animations: the text is its root.
    auto* animation = text->add_new<eng::AnimationPlayer>("Animation");
    animation->set_root_node("..");
    animation->add_animation("RESET", text_reset());
    animation->add_animation("weapon_powerup", text_animation(TIMES.text_hold));
    animation->add_animation("weapon_change", text_animation(TIMES.text_change_hold));
    text->_text_label = label;
    text->_to_set_color_fg = {label};
    text->_to_set_color_bg = {back};
    text->_animation = animation;
    return text;
}

// The tap badge flashes `tint` and swells to `scale` and back.
std::shared_ptr<eng::Animation> tap_flash(eng::Color tint, float scale) {
    auto animation = std::make_shared<eng::Animation>(TIMES.tap_flash);
    animation->add_value_track("Column/Body/WeaponUnit", eng::prop::ui::modulate)
        .insert_key(0, tint)
        .insert_key(TIMES.tap_flash, eng::Color::WHITE);
    animation->add_value_track("Column/Body/WeaponUnit", eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(scale, scale))
        .insert_key(TIMES.tap_flash, eng::Vector2(1, 1));
    return animation;
}

// A panel's column, with the row of its badge and bars, and under it its level rows.
struct PanelParts {
    eng::VBoxContainer* column;
    eng::HBoxContainer* body;
};

// Places `panel` in a bottom corner, `x` from the corner's margin, and gives it its column.
PanelParts lay_out_panel(eng::Control& panel, eng::Control::LayoutPreset corner, float x) {
    ignoring_mouse(&panel);
    panel.set_anchors_and_offsets_preset(corner, int(MARGIN));
    panel.set_position(panel.get_position() + eng::Vector2(x, -PANEL_HEIGHT));
    panel.set_size(eng::Vector2(PANEL_WIDTH, PANEL_HEIGHT));
    auto* column = ignoring_mouse(panel.add_new<eng::VBoxContainer>("Column"));
    column->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    column->set_alignment(eng::BoxContainer::Alignment::End);
    column->add_theme_constant_override("separation", 5);
    auto* body = ignoring_mouse(column->add_new<eng::HBoxContainer>("Body"));
    body->add_theme_constant_override("separation", 8);
    return {column, body};
}

// The health under the timer: red hearts, at least three.
void add_hp_bar(eng::Control& hud) {
    auto* bar = hud.add_new<HudHpBar>("HpBar");
    build_element_row(*bar, HEART_SIZE);
    bar->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::TopLeft, int(MARGIN));
    bar->set_position(bar->get_position() + eng::Vector2(0, HP_TOP - MARGIN));
    bar->set_modulate(KV7Colors::RED_LIGHT);
}

// The hold weapon at the bottom left: the badge, then one upright bar per hold level.
void add_hold_panel(eng::Control& hud) {
    auto* panel = hud.add_new<HudWeaponHold>("WeaponHold");
    const auto [column, body] = lay_out_panel(*panel, eng::Control::LayoutPreset::BottomLeft, 0);
    panel->_weapon_unit = add_weapon_unit(*body, false);
    ProgressBarFloatMultiple* bars = add_bar_row(*body, "Potential");
    add_upright_bar(*bars, POTENTIAL_BAR_WIDTH, BADGE_SIZE);
    panel->_progress_bar = bars;
    panel->_progress_bar_fire_rate = add_level_row(*column, "FireRate");
    panel->_progress_bar_warm_up = add_level_row(*column, "WarmUp");
    panel->_progress_bar_extra_shots = add_level_row(*column, "ExtraShots");
    panel->_powerup_text = add_powerup_text(*panel, 0);
}

// The tap weapon at the bottom right: one upright bar per tap weapon, as tall as its share of the tap bar,
// then the badge, which glows while a tap can fire.
void add_tap_panel(eng::Control& hud) {
    auto* panel = hud.add_new<HudWeaponTap>("WeaponTap");
    const auto [column, body] = lay_out_panel(*panel, eng::Control::LayoutPreset::BottomRight, -PANEL_WIDTH);
    body->set_alignment(eng::BoxContainer::Alignment::End);
    ProgressBarFloatMultiple* bars = add_bar_row(*body, "TapBars");
    ProgressBarFloat* bar = add_upright_bar(*bars, TAP_BAR_WIDTH, 0);
    bar->_to_set_size_y = {bar};
    bar->_size_per_fill_y = TAP_BAR_PIXELS_PER_UNIT;
    panel->_progress_bar = bars;
    panel->_weapon_unit = add_weapon_unit(*body, true);
    auto* available = panel->add_new<Switch_Oning_Offing_AnimationPlayer>("TapAvailable");
    SwitchAnimations::add_control_fade(*available, "Column/Body/WeaponUnit/Glow");
    panel->_tap_available_animation = available;
    auto* taps = panel->add_new<eng::AnimationPlayer>("TapAnimations");
    taps->add_animation("success", tap_flash(TAP_FLASH, 1.15f));
    taps->add_animation("fail", tap_flash(KV7Colors::GREY, 0.9f));
    panel->_tap_animations = taps;
    panel->_progress_bar_projectiles = add_level_row(*column, "Projectiles");
    auto* recover = ignoring_mouse(column->add_new<eng::Control>("RecoverContainer"));
    recover->set_custom_minimum_size(eng::Vector2(0, LEVEL_PIP_SIZE));
    panel->_progress_bar_recover = add_level_row(*recover, "Recover");
    panel->_progress_bar_recover_container = recover;
    panel->_powerup_text = add_powerup_text(*panel, PANEL_WIDTH - TEXT_WIDTH);
    panel->_sfx_tap_ready = std::make_shared<eng::SoundEvent>("PLAY_UI_POWER_TAP_READY");
}

}  // namespace

void add_player_panels(eng::Control& hud) {
    add_hp_bar(hud);
    add_hold_panel(hud);
    add_tap_panel(hud);
}
