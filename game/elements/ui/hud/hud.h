#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/callable.h"
#include "engine/coro/coro.h"
#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_rect.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/ui/hud/hud_timer.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/level/level_hud.h"
#include "game/systems/screen/screen_effect_display.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The heads-up display of a gameplay level: the level timer, the boss's life bar, the level's name sign
/// and two full-screen overlays on which the screen effects play (`add` for flashes and tints, `alpha` for
/// the damage tint). Its scene also holds the coin counter, the player panels and the score widgets.
///
/// When it becomes ready it hides and frees itself with the level (`removing_current_level`); a frame
/// later it shows when the level has a player, and moves under the level manager so it draws above the
/// level's viewport (it stays where it is without one). One screen-effect tween runs at a time, in
/// scaled game time: every new effect or tint stops the running one, whose end step never runs.
class HUD : public eng::Clones<HUD, eng::Control>, public LevelHud, public ScreenEffectDisplay {
public:
    /// The heads-up display scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/ui/hud/hud";
    /// The display that became ready last; it stays set after that display is freed.
    static eng::Weak<HUD> instance;

    // Boss
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _boss_hud_animation;  ///< shows and hides the bar
    eng::Weak<eng::Label> _boss_label;                                   ///< the boss's name
    eng::Weak<eng::Range> _boss_progress;                                ///< life, 0 to 1
    std::shared_ptr<eng::Curve> _boss_progress_curve;                    ///< life fraction to bar value
    eng::Weak<eng::TextureRect> _boss_icon;                              ///< the boss's picture
    eng::Weak<eng::Label> _boss_presentation_label;                      ///< the presentation line
    // Screen effects
    eng::Weak<eng::ColorRect> alpha;                     ///< the damage tint
    eng::Weak<eng::ColorRect> add;                       ///< flashes and tints
    std::shared_ptr<eng::PackedScene> damage_vfx_scene;  ///< played where a damaging hit landed
    // Timer
    eng::Weak<HUD_Timer> timer;
    // Level sign
    eng::Weak<eng::AnimationPlayer> _level_show_animation;  ///< plays "show"
    eng::Weak<eng::Label> _level_name_label;                ///< the level's name
    eng::Weak<eng::Control> _level_to_set_sign_color;       ///< its own tint takes the level's colour

    /// The running screen-effect tween, or null.
    std::shared_ptr<eng::Tween> current_screen_fx_tween;

    // See ScreenEffectDisplay::make_screen_effect
    void make_screen_effect(ScreenEffect effect,
                            std::optional<eng::Vector3> effect_world_position = std::nullopt) override;
    /// Stops the running effect, then tints `add` from `from` to `to` over `duration`; with
    /// `deactivate_after` both overlays hide at its end, else `add` keeps the end colour.
    void make_screen_add(eng::Color from, eng::Color to, double duration, eng::Ease ease = eng::Ease::In,
                         eng::Trans trans = eng::Trans::Sine, bool deactivate_after = true);
    /// Stops the running screen-effect tween; the overlays keep their colours.
    void cancel_current_screen_effect();
    /// Hides both overlays; a running effect goes on to its end.
    void deactivate_all_over_screen();

    /// Shows the boss bar fed every frame by `life_getter_percentage` (life 0 to 1) and starts the boss
    /// music; ignored, music included, while the bar is on or turning on.
    void show_boss_life(const std::shared_ptr<BossInfo>& boss_info,
                        eng::Callable<double()> life_getter_percentage,
                        eng::SoundId boss_music = ZK::EVENTS::MUSIC_BOSS_START);
    /// Drops the getter and turns the bar off.
    void hide_boss_life();
    /// Hides the bar, posts `custom_audio_event` as music and, with `pauses_timer`, stops the level timer.
    void show_boss_death(bool pauses_timer = true, eng::SoundId custom_audio_event = ZK::EVENTS::MUSIC_STOP);

    // See LevelHud::show_level_info
    void show_level_info(const std::shared_ptr<LevelInfo>& info) override;
    // See LevelHud::hide
    void hide() override { set_visible(false); }
    // See LevelHud::set_seconds_in_game
    void set_seconds_in_game(double seconds_in_game) override;
    // See LevelHud::set_timer_range
    void set_timer_range(double max_seconds) override;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> show_and_move_next_frame();
    std::shared_ptr<eng::Tween> restart_screen_fx_tween();
    void end_screen_fx();
    void set_overlays(eng::Color add_color, eng::Color alpha_color);
    void play_damage_vfx(eng::Vector3 world_position);
    void report_missing_parts() const;
    void layers_follow_visibility();

    eng::Callable<double()> _boss_life_getter;
};
