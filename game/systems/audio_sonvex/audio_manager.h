#pragma once

#include <array>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/instance.h"
#include "engine/coro/coro.h"
#include "engine/math/transform3d.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/h_slider.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/modules/game_save_system/game_save.h"

/// The game's front of the sound middleware, a global singleton for the whole run. Once the middleware is
/// up it makes the one listener and keeps it on the level camera, loads the sound banks and registers
/// itself as the game object "AudioManager" that carries every sound without a place (interface sounds,
/// music, stingers). It owns the effects volume, music volume and panning settings with their rows in the
/// pause menu, each on the sliders' scale 0 to 100 and passed unchanged to its global game parameter.
class AudioManager : public eng::Clones<AudioManager, eng::Node> {
public:
    static constexpr std::string_view ICON_SFX = "res://elements/icons/icon_sfx";          ///< effects row
    static constexpr std::string_view ICON_MUSIC = "res://elements/icons/icon_music";      ///< music row
    static constexpr std::string_view ICON_PANNING = "res://elements/icons/icon_panning";  ///< panning row
    static constexpr const char* SAVE_VOLUME_MUSIC = "AUDIO_MANAGER.VOLUME_MUSIC";         ///< settings key
    static constexpr const char* SAVE_VOLUME_SFX = "AUDIO_MANAGER.VOLUME_SFX";             ///< settings key
    static constexpr const char* SAVE_PANNING = "AUDIO_MANAGER.PANNING";                   ///< settings key
    /// The game parameters of the three settings.
    static constexpr eng::SoundId _sonvex_id_sfx = ZK::GAME_PARAMETERS::UI_BUS_SOUNDEFFECTS;
    static constexpr eng::SoundId _sonvex_id_music = ZK::GAME_PARAMETERS::UI_BUS_MUSIC;
    static constexpr eng::SoundId _sonvex_id_panning = ZK::GAME_PARAMETERS::UI_ACC_PANNING;
    /// The banks loaded at start-up, in loading order.
    static constexpr std::array<std::string_view, 8> BANKS{
        "Music",   "SFX_Ambience", "SFX_Enemy", "SFX_Interactable",
        "SFX_NPC", "SFX_Player",   "SFX_Power", "SFX_UI",
    };

    AudioManager();

    /// The manager of the run, once it has entered the tree.
    static eng::Instance<AudioManager> instance;

    /// Start-up, called once after the save manager exists: waits for the middleware, makes and registers
    /// the listener, loads the banks, registers the manager, then asks for the settings document without
    /// waiting for it.
    eng::Coro<> await_initialize();

    /// Stops all music, then posts `event_id` on the manager.
    void post_music_event(eng::SoundId event_id);
    /// Posts `MUSIC_STOP` on the manager.
    void music_stop_all();
    /// Posts `event_id` on the manager with nothing stopped first.
    void post_one_shot_event(eng::SoundId event_id);
    /// Sets a game parameter globally.
    void set_global_rtpc_value(eng::SoundId parameter_id, double value);

    /// The effects volume, 0 to 100.
    double get_volume_sfx() const { return _volume_sfx; }
    /// The music volume, 0 to 100.
    double get_volume_music() const { return _volume_music; }
    /// The panning, 0 to 100.
    double get_panning() const { return _panning; }
    /// The listener node, or null before start-up made it.
    eng::Node3D* get_listener() const { return _listener.get(); }

    /// Handler of the effects-volume slider.
    void _set_volume_sfx(double val);
    /// Handler of the music-volume slider.
    void _set_volume_music(double val);
    /// Handler of the panning slider.
    void _set_panning(double val);
    /// Keeps the settings document, builds the volume rows in the pause menu (when there is one) and applies
    /// the stored values.
    void _prepare_options(GameSave* save);

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    struct Setting;
    /// The three settings in the order their rows are shown and their stored values applied.
    static const Setting SETTINGS[3];

    eng::SoundEngine& sound() const;
    void apply(const Setting& setting, double val);
    double read_stored(const Setting& setting) const;
    void place_listener();

    double _volume_sfx = 0.0;
    double _volume_music = 0.0;
    double _panning = 0.0;
    eng::Weak<eng::HSlider> _slider_sfx;
    eng::Weak<eng::HSlider> _slider_music;
    eng::Weak<eng::HSlider> _slider_panning;
    eng::Weak<GameSave> _save;
    eng::Weak<eng::Node3D> _listener;
    eng::Transform3D _listener_transform;
    bool _listener_placed = false;
};
