/*
 * Runs the display over a level: full-screen colour effects, the boss's life bar, the level sign
 * and the timer. _ready publishes the display, hides it and starts a coroutine that may show it a
 * frame later and move it under the level manager. The effects share two overlays and one tween,
 * so a new effect replaces the running one. The boss bar is polled: show_boss_life stores a
 * getter, _process reads it each frame and hide_boss_life clears it. Parts of the scene are tested
 * before use, so a missing one is passed over.
 */
#include "game/elements/ui/hud/hud.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/player/player.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/time/time_manager.h"

eng::Weak<HUD> HUD::instance;

namespace {

using eng::Color;

// How each effect starts and where its tween takes the overlays.
const Color CLEAR(0, 0, 0, 0);
const Color SHORT_FLASH_FROM(0.8f, 0.8f, 0.8f, 0.25f);
const Color FLASH_TO(0.8f, 0.8f, 0.8f, 0.0f);
constexpr double SHORT_FLASH_SECONDS = 0.325;
const Color POWERUP_FLASH_FROM(0.925f, 0.925f, 0.975f, 0.65f);
constexpr double POWERUP_FLASH_SECONDS = 0.525;
const Color LONG_FLASH_FROM(1, 1, 1, 1);
const Color LONG_FLASH_TO(1, 1, 1, 0);
constexpr double LONG_FLASH_SECONDS = 1.0;
const Color DAMAGED_FROM(1, 0, 1, 0.5f);
// The same tint with no alpha. Fading to CLEAR instead would also darken the colour on the way.
const Color DAMAGED_TO(1, 0, 1, 0);
constexpr double DAMAGED_SECONDS = 2.0;
// Starts fully transparent, as this effect first rises to white, while the others start visible
// and fade.
const Color BOSS_DEATH_FROM(0.5f, 0.5f, 0.65f, 0);
const Color BOSS_DEATH_WHITE(1, 1, 1, 1);
const Color BOSS_DEATH_TO(1, 1, 1, 0);
// The white holds this long before it fades; the fade takes the rest of the post-flash time.
constexpr double BOSS_DEATH_HOLD_SECONDS = 0.05;

// A hit stands still in real time, then runs slowed until a second after it.
constexpr double DAMAGED_STOP_SECONDS = 0.5;
constexpr double DAMAGED_SLOW_SECONDS = 1.0;

}  // namespace

void HUD::_ready() {
    instance = this;
    LevelHud::current.set(this, this);
    ScreenEffectDisplay::current.set(this, this);
    // Once moved under the manager the display is no longer part of the level, so it has to free
    // itself when the level goes.
    if (LevelManager* manager = LevelManager::instance.get())
        manager->removing_current_level.connect(this, [this] { queue_free(); });
    // Connected before hide() below, so that the first hiding reaches the layers too.
    visibility_changed.connect(this, &HUD::layers_follow_visibility);
    report_missing_parts();
    hide();
    eng::start(show_and_move_next_frame());
}

// Gathers the names first, so a broken scene gives one error such as "add, timer". The boss's
// texts and icon and the sign's colour target are not listed; their absence is passed over where
// they are used.
void HUD::report_missing_parts() const {
    std::vector<std::string> missing;
    if (!alpha.get()) missing.emplace_back("alpha");
    if (!add.get()) missing.emplace_back("add");
    if (!timer.get()) missing.emplace_back("timer");
    if (!_boss_hud_animation.get()) missing.emplace_back("_boss_hud_animation");
    if (!_boss_progress.get()) missing.emplace_back("_boss_progress");
    if (!_level_show_animation.get()) missing.emplace_back("_level_show_animation");
    if (!_level_name_label.get()) missing.emplace_back("_level_name_label");
    if (missing.empty()) return;
    std::string list;
    for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
    eng::push_error("[HUD] The scene lacks " + list);
}

// Widgets on layers of their own (the score widgets) are not hidden by a control above them.
void HUD::layers_follow_visibility() {
    for (eng::CanvasLayer* layer : find_children_of_type<eng::CanvasLayer>())
        layer->set_visible(is_visible());
}

eng::Coro<> HUD::show_and_move_next_frame() {
    co_await eng::next_frame();
    // Without a player the display stays hidden, as _ready left it.
    if (Player::instance.get()) show();
    LevelManager* manager = LevelManager::instance.get();
    // Only a level the manager plays moves its display up; a scene run on its own keeps it, since the
    // manager stays hidden until its first transition.
    if (!manager || get_parent() == manager || !manager->is_ancestor_of(this)) co_return;
    // A control keeps no place across a move: the display covers its new parent as it covered the old.
    reparent(manager, false);
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

void HUD::_process(double /*delta*/) {
    // An empty getter means that no boss is shown, and the bar is left alone.
    if (!_boss_life_getter.is_valid()) return;
    double life = _boss_life_getter();
    // A NaN or an infinity, as from a division by zero, leaves the bar at its last value.
    if (!std::isfinite(life)) return;
    // The curve, where there is one, maps the life to how full the bar looks.
    if (_boss_progress_curve) life = _boss_progress_curve->sample(float(life));
    if (eng::Range* bar = _boss_progress.get()) bar->set_value(life);
}

// ---------------------------------------------------------------------------------------------------------
// Screen effects

std::shared_ptr<eng::Tween> HUD::restart_screen_fx_tween() {
    // The old tween must stop before the new one starts, or both would write the same overlay
    // colours.
    cancel_current_screen_effect();
    current_screen_fx_tween = create_tween();
    return current_screen_fx_tween;
}

// Leaves the overlays with the colour and visibility they had; whoever cancels an effect must set
// or hide them.
void HUD::cancel_current_screen_effect() {
    if (current_screen_fx_tween) current_screen_fx_tween->kill();
    current_screen_fx_tween.reset();
}

// Runs as the tween's own last step, so it drops the reference without a kill.
void HUD::end_screen_fx() {
    current_screen_fx_tween.reset();
    deactivate_all_over_screen();
}

void HUD::deactivate_all_over_screen() {
    if (eng::ColorRect* overlay = add.get()) overlay->set_visible(false);
    if (eng::ColorRect* overlay = alpha.get()) overlay->set_visible(false);
}

// Sets both colours together, so an effect that uses one overlay also clears what a cancelled
// effect left on the other.
void HUD::set_overlays(Color add_color, Color alpha_color) {
    if (eng::ColorRect* overlay = add.get()) overlay->set_color(add_color);
    if (eng::ColorRect* overlay = alpha.get()) overlay->set_color(alpha_color);
}

void HUD::make_screen_effect(ScreenEffect effect, std::optional<eng::Vector3> effect_world_position) {
    std::shared_ptr<eng::Tween> tween = restart_screen_fx_tween();
    eng::ColorRect* add_overlay = add.get();
    eng::ColorRect* alpha_overlay = alpha.get();
    // When the overlay is missing, a wait of the same length takes the step's place, so later
    // steps and the closing callback keep their timing.
    const auto tween_add = [&](Color to, double seconds, eng::Trans trans) {
        if (add_overlay)
            tween->tween_property(add_overlay, eng::prop::ui::color, to, seconds)
                .set_trans(trans)
                .set_ease(eng::Ease::In);
        else
            tween->tween_interval(seconds);
    };
    switch (effect) {
        case ScreenEffect::ShortFlash:
            set_overlays(SHORT_FLASH_FROM, CLEAR);
            tween_add(FLASH_TO, SHORT_FLASH_SECONDS, eng::Trans::Sine);
            break;
        case ScreenEffect::PowerupFlash:
            set_overlays(POWERUP_FLASH_FROM, CLEAR);
            tween_add(FLASH_TO, POWERUP_FLASH_SECONDS, eng::Trans::Sine);
            break;
        case ScreenEffect::LongFlash:
            set_overlays(LONG_FLASH_FROM, CLEAR);
            tween_add(LONG_FLASH_TO, LONG_FLASH_SECONDS, eng::Trans::Sine);
            break;
        case ScreenEffect::Damaged:
            set_overlays(CLEAR, DAMAGED_FROM);
            if (alpha_overlay)
                tween->tween_property(alpha_overlay, eng::prop::ui::color, DAMAGED_TO, DAMAGED_SECONDS)
                    .set_trans(eng::Trans::Cubic)
                    .set_ease(eng::Ease::Out);
            else
                tween->tween_interval(DAMAGED_SECONDS);
            break;
        case ScreenEffect::BossDeath:
            set_overlays(BOSS_DEATH_FROM, CLEAR);
            tween_add(BOSS_DEATH_WHITE, boss_flash_duration, eng::Trans::Sine);
            tween->tween_interval(BOSS_DEATH_HOLD_SECONDS);
            // The steps run in turn: rise, hold, fade. The fade gets what the hold leaves, so
            // post_boss_flash_duration must exceed 0.05; a value of 1.0 leaves 0.95.
            tween_add(BOSS_DEATH_TO, post_boss_flash_duration - BOSS_DEATH_HOLD_SECONDS, eng::Trans::Quint);
            break;
    }
    if (effect == ScreenEffect::Damaged) {
        if (TimeManager* time = TimeManager::instance.get()) {
            // Both freezes start now, not in turn: the stop covers the first 0.5 of the slow
            // second, which leaves 0.5 slowed.
            eng::start(time->frame_freeze(DAMAGED_STOP_SECONDS, 0.0));
            eng::start(time->frame_freeze(DAMAGED_SLOW_SECONDS));
        }
        // play_damage_vfx uses the scene without testing it, so this check has to come first.
        if (effect_world_position && damage_vfx_scene) play_damage_vfx(*effect_world_position);
    }
    // Shown after the colours are set, so no stale colour appears. The overlay an effect does not
    // use is transparent.
    if (add_overlay) add_overlay->set_visible(true);
    if (alpha_overlay) alpha_overlay->set_visible(true);
    // Added last, so it runs once the steps above are over and hides both overlays.
    tween->tween_callback(eng::Callable<void()>(this, &HUD::end_screen_fx, "end_screen_fx"));
}

// The effect goes under the level manager, not under this display. Its screen position is worked
// out once, so it does not follow the world point as the camera moves. If its root is not a
// control, or there is no camera rig, it stays where its scene puts it.
void HUD::play_damage_vfx(eng::Vector3 world_position) {
    LevelManager* manager = LevelManager::instance.get();
    std::unique_ptr<eng::Node> made = damage_vfx_scene->instantiate();
    if (!manager || !made) return;
    eng::Node* vfx = manager->add_child_node(std::move(made));
    auto* control = dynamic_cast<eng::Control*>(vfx);
    const LevelCameraController* rig = LevelCameraController::instance.get();
    if (control && rig) control->set_position(rig->world_to_screen_position(world_position));
}

// Without `deactivate_after` the overlay stays visible in the colour `to` until another effect or
// deactivate_all_over_screen changes it, which suits a fade that must hold.
void HUD::make_screen_add(Color from, Color to, double duration, eng::Ease ease, eng::Trans trans,
                          bool deactivate_after) {
    std::shared_ptr<eng::Tween> tween = restart_screen_fx_tween();
    set_overlays(from, CLEAR);
    if (eng::ColorRect* overlay = add.get()) {
        tween->tween_property(overlay, eng::prop::ui::color, to, duration).set_ease(ease).set_trans(trans);
        overlay->set_visible(true);
    } else {
        tween->tween_interval(duration);
    }
    if (deactivate_after)
        tween->tween_callback(eng::Callable<void()>(this, &HUD::end_screen_fx, "end_screen_fx"));
}

// ---------------------------------------------------------------------------------------------------------
// Boss bar

void HUD::show_boss_life(const std::shared_ptr<BossInfo>& boss_info,
                         eng::Callable<double()> life_getter_percentage, eng::SoundId boss_music) {
    Switch_Oning_Offing_AnimationPlayer* bar = _boss_hud_animation.get();
    // A second call while the bar is on changes nothing: getter, texts and music stay those of the
    // first.
    if (bar && bar->is_set_to_on()) return;
    _boss_life_getter = std::move(life_getter_percentage);
    // Without boss info the bar still opens, with the texts and icon it already had.
    if (boss_info) {
        if (eng::Label* label = _boss_label.get()) label->set_text(boss_info->boss_id);
        if (eng::Label* label = _boss_presentation_label.get())
            label->set_text(boss_info->boss_presentation_text);
        if (eng::TextureRect* icon = _boss_icon.get()) icon->set_texture(boss_info->boss_icon);
    }
    if (bar) bar->set_switch(true);
    if (AudioManager* audio = AudioManager::instance.get()) audio->post_music_event(boss_music);
}

void HUD::hide_boss_life() {
    // Clearing the getter stops the polling, so the bar keeps its last value while it animates
    // away.
    _boss_life_getter = {};
    if (Switch_Oning_Offing_AnimationPlayer* bar = _boss_hud_animation.get()) bar->set_switch(false);
}

void HUD::show_boss_death(bool pauses_timer, eng::SoundId custom_audio_event) {
    // Comes first, so the life getter is no longer read once the boss is dead.
    hide_boss_life();
    if (AudioManager* audio = AudioManager::instance.get()) audio->post_music_event(custom_audio_event);
    if (Game* game = Game::instance.get(); game && pauses_timer) game->pause_timer();
}

// ---------------------------------------------------------------------------------------------------------
// Level sign and timer

void HUD::show_level_info(const std::shared_ptr<LevelInfo>& info) {
    // Without info the sign keeps its former name and colour, but it still plays and the timer is
    // still released.
    if (info) {
        if (eng::Label* label = _level_name_label.get()) label->set_text(info->lvl_id);
        if (eng::Control* sign = _level_to_set_sign_color.get()) sign->set_self_modulate(info->lvl_color);
    }
    if (eng::AnimationPlayer* animation = _level_show_animation.get()) animation->play("show");
    // The timer is released as the sign starts to play, not when its animation ends.
    if (Game* game = Game::instance.get()) game->release_timer();
}

void HUD::set_seconds_in_game(double seconds_in_game) {
    if (HUD_Timer* shown = timer.get()) shown->set_timer(seconds_in_game);
}

void HUD::set_timer_range(double max_seconds) {
    if (HUD_Timer* shown = timer.get()) shown->set_times(max_seconds);
}
