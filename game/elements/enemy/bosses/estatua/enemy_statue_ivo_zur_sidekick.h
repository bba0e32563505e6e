#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level.h"

class TextFlowBubbleSpeaker;
class TextFlowPlayerBubbles;

/// Zur, who sits on the statue of Ivo: a small state machine over two animated sprites. A state picks
/// the main animation and the node her speech bubble follows; talking, pumping and parrying play over it
/// on sprite 0 and hand back to it when they end.
///
/// The end of any one-shot animation of hers ends a running pump normally (`pumped(false)`) and a running
/// parry, and emits `state_finished`; so does the end of her flow. A state change or a parry during a pump
/// cancels it (`pumped(true)`). An animation a sprite lacks is reported and counts as ended in the next
/// frame, so nothing waits for it.
///
/// Parts: `sprite0`, `sprite1`, `flow_player` and the bubble nodes; a body or an area entering her
/// "ParryArea" makes her parry.
class Enemy_Statue_Ivo_Zur_Sidekick : public eng::Clones<Enemy_Statue_Ivo_Zur_Sidekick, eng::Node3D> {
public:
    /// Zur's scene, made to sit on the statue.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/estatua/enemy_boss_estatua_zur_sidekick";
    /// The id her bubble speaker has in her flow player.
    static constexpr std::string_view SPEAKER_ID = "zur";

    /// An animation and the sprite (0 or 1) that plays it; its text form is the name.
    struct AnimationLocale {
        std::string name;
        int sprite_index = 0;

        const std::string& to_string() const { return name; }
        bool operator==(const AnimationLocale&) const = default;
    };

    /// What a state plays and where its bubble goes.
    struct State {
        AnimationLocale main;
        std::vector<std::string> parries;  ///< played on sprite 0
        std::vector<std::string> talks;    ///< played on sprite 0
        eng::Weak<eng::Node3D> bubble;     ///< none: the default bubble position
    };

    static inline const AnimationLocale STATE_HIDDEN{"hidden", 0};
    static inline const AnimationLocale STATE_APPEAR1{"appear1", 0};
    static inline const AnimationLocale STATE_APPEAR2{"appear2", 0};
    static inline const AnimationLocale STATE_PUMP{"pump", 0};
    static inline const AnimationLocale STATE_SPEECH{"speech", 0};
    static inline const AnimationLocale STATE_SPEECH2{"speech", 1};
    static inline const AnimationLocale STATE_EXIT{"exit", 0};
    static inline const AnimationLocale STATE_RISE{"rise", 1};
    static inline const AnimationLocale STATE_POSE{"pose", 1};
    static inline const AnimationLocale STATE_LAUGH{"laugh", 1};
    static inline const AnimationLocale STATE_SHOCK{"shock", 1};
    static inline const AnimationLocale STATE_RETURN_CABLE{"return_cable", 1};
    static inline const AnimationLocale STATE_LAUGH_BUT_WORRIED{"laugh_but_worried", 1};

    static constexpr std::string_view DIAL_HIDDEN = "dial_lvl1_challenge_statue_hidden";
    static constexpr std::string_view DIAL_APPEAR1 = "dial_lvl1_challenge_statue_appear";
    static constexpr std::string_view DIAL_INTRO = "dial_lvl1_challenge_statue_intro";
    static constexpr std::string_view DIAL_DURING = "dial_lvl1_challenge_statue_idle";
    static constexpr std::string_view DIAL_2TRANS = "dial_lvl1_challenge_statue_phasetransition";
    static constexpr std::string_view DIAL_2_IDLE = "dial_lvl1_challenge_statue_idle_phase2";
    static constexpr std::string_view DIAL_2_END = "dial_lvl1_challenge_statue_end";

    Enemy_Statue_Ivo_Zur_Sidekick() = default;
    /// A copy has the scene's parts and starts with no state of its own.
    Enemy_Statue_Ivo_Zur_Sidekick(const Enemy_Statue_Ivo_Zur_Sidekick& other);

    eng::Weak<eng::AnimatedSprite3D> sprite0;
    eng::Weak<eng::AnimatedSprite3D> sprite1;
    eng::Weak<TextFlowPlayerBubbles> flow_player;
    eng::Weak<eng::Node3D> bubble_position_default;
    eng::Weak<eng::Node3D> bubble_position_appear1;
    eng::Weak<eng::Node3D> bubble_position_hidden;

    /// A one-shot animation of hers or her flow ended.
    eng::Signal<> state_finished;
    /// A pump ended: normally (false) or cancelled (true).
    eng::Signal<bool> pumped;

    /// A command: one step changes to `state` and plays `dialogue`; unless `loop`, it then waits for
    /// `state_finished`. A dialogue that starts nothing gives `state_finished` in the next frame.
    Level::CmdRef cmd_play_state(const AnimationLocale& state, std::string_view dialogue, bool loop = false);
    /// Changes to `state` and plays `dialogue` (see `play_dialogue`).
    void play_state(const AnimationLocale& state, const std::string& dialogue, bool loop);
    /// A non-empty id starts that flow (looping when asked); an empty one kills her flow.
    void play_dialogue(const std::string& dialogue, bool loop = false);
    /// Kills her flow.
    void stop_dialogue();

    /// Pumps the statue once, whatever the state.
    void pump_once();
    /// Parries, in a state that has parry animations.
    void parry();
    /// Mirrors both sprites.
    void set_flip(bool flip);

    void pose() { _change_state(STATE_POSE); }
    void return_cable() { _change_state(STATE_RETURN_CABLE); }
    void rise() { _change_state(STATE_RISE); }
    void first_shock() { _change_state(STATE_SPEECH2); }
    void laugh() { _change_state(STATE_LAUGH); }
    void laugh_but_worried() { _change_state(STATE_LAUGH_BUT_WORRIED); }
    void shock() { _change_state(STATE_SHOCK); }

    /// Makes `state` current; a change to the current state does nothing unless forced.
    void _change_state(const AnimationLocale& state, bool force = false);

    const AnimationLocale& get_state() const { return _state; }
    bool is_parrying() const { return _is_parrying; }
    bool is_talking() const { return _is_talking; }
    bool is_pumping() const { return _is_pumping; }
    /// Her bubble speaker, once she is ready.
    const std::shared_ptr<TextFlowBubbleSpeaker>& get_speaker() const { return _speaker; }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    const State* find_state(const AnimationLocale& state) const;
    eng::AnimatedSprite3D* sprite(int index) const;
    void play_animation(const std::string& name, int sprite_index);
    void play_main_or_talk();
    void cancel_pump();
    void on_animation_finished();
    void on_bubble_started();
    void on_bubble_finished();
    void on_flow_finished();
    void on_touched() { parry(); }
    eng::Coro<> finish_state_next_frame();

    std::vector<State> _states;
    AnimationLocale _state;
    bool _is_parrying = false;
    bool _is_talking = false;
    bool _is_pumping = false;
    // An animation no sprite could play ends in the next frame.
    bool _missing_animation_ends = false;
    std::shared_ptr<TextFlowBubbleSpeaker> _speaker;
};
