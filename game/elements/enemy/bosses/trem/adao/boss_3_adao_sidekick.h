#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/scene/node_3d.h"

class QuickDialogue;

/// Adao before the train fight: in his conversation he talks on his phone, switches it off, talks again
/// and runs off to the right, leaving the screen, and is freed. While a dialogue's line shows he plays
/// its speech animation, but only over its idle one.
///
/// Parts: "QuickDialogue-Idle" and "QuickDialogue-Run" (started by call), "AnimatedSprite3D_CorrectSize"
/// and an out-of-screen notifier whose exit calls `_on_screen_exited`.
class Boss_Trem_AdaoSidekick : public eng::Clones<Boss_Trem_AdaoSidekick, eng::Node3D> {
public:
    /// Adao's scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/trem/adao/boss_3_adao_sidekick";
    /// His run: this far along +x.
    static constexpr float RUN_DISTANCE = 8.0f;

    double time_before_talk = 0.0;       ///< seconds before the first dialogue
    double time_before_animation = 0.0;  ///< seconds between the first dialogue and the phone going off
    double time_between_talks = 0.0;     ///< seconds between the phone going off and the second dialogue
    double time_after_talk = 0.0;        ///< seconds between the second dialogue and the run
    double run_duration = 1.5;           ///< seconds of the run
    std::string first_idle = "idle";
    std::string first_speech = "speech_phone";
    std::string first_to_second = "idle";  ///< switches the phone off
    std::string second_idle = "idle";
    std::string second_speech = "speech";
    eng::Weak<eng::SoundEmitter3D> sfx_phone;  ///< posted whenever `sfx_phone_animation` starts
    std::string sfx_phone_animation = "idle_phone";
    eng::Weak<eng::SoundEmitter3D> sfx_phone_shutdown;  ///< posted when the phone goes off

    /// The first dialogue finished.
    eng::Signal<> talked_to_zur;
    /// The second dialogue finished.
    eng::Signal<> talked_to_god;
    /// The notifier reported leaving the screen.
    eng::Signal<> exited_screen;
    /// He left the screen after starting to run.
    eng::Signal<> ran_away;

    /// The whole conversation, then the run.
    eng::Coro<> converse();
    /// The run alone: he is freed at its end.
    eng::Coro<> run();
    /// The notifier's exit.
    void _on_screen_exited() { exited_screen.emit(); }

    /// His sprite, or null.
    eng::AnimatedSprite3D* get_sprite() const;
    /// The first dialogue, or the second, or null.
    QuickDialogue* get_dialogue(bool second) const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> talk(QuickDialogue* dialogue);
    void bind_speech(QuickDialogue* dialogue, const std::string& idle, const std::string& speech);
    void on_animation_changed();
};
