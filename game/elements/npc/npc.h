#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/timer.h"
#include "game/elements/npc/graphic_npc.h"
#include "game/elements/npc/graphic_npc_regular_randomizer.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/pressable/pressable.h"

class Health;

/// A crowd character: it stands and walks about on its own, now and then says a line in a bubble, says
/// another when a finger presses it and runs away, wiggling, when the finger lets go; it dies when its
/// health does. It does nothing until its scene tells it that it came on screen (`on_enter_screen`).
///
/// Its kind (follower, believer or fanatic believer) and look are chosen when it starts, by the player's
/// health and the story's progress unless its graphic mode says otherwise; the kind picks its lines and
/// the look its voice. A state timer (one shot) and the end of each line pick its next state: walking one
/// time in three, else standing, where it may say its standing line one time in five.
///
/// Scene children: "TextFlowPlayerBubbles", "HitArea/TextFlowOffset" (where its bubbles hang),
/// "NPC_Graphic_Regular" (its `Graphic_NPC`) with "NPC_Graphic_Regular/RandomizeSpriteFrames", "SFX Die",
/// "PressArea" and "HitArea".
class NPC : public eng::Clones<NPC, Pressable> {
public:
    /// Where the crowd character's scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://elements/npc/npc";

    enum class Kind { Follower, Believer, BelieverFanatic };
    enum class NPCState { UNDEFINED, IDLE, WALK, PRESSING, PRESSED_WALK, DEAD };
    /// How the kind and the look are chosen.
    enum class GraphicMode { RandomOnHP, RandomFollower, RandomBeliever, Custom };

    // Settings
    bool may_talk_when_idle = true;           ///< may say its standing line when it stands
    bool talks_when_pressed = true;           ///< says its pressing line when pressed
    bool may_walk_when_idle = true;           ///< may walk
    bool back_to_idle_after_pressed = false;  ///< stands again after a release instead of running away
    /// When set, its speaker is registered for every flow player under this id.
    std::string global_speaker_id;
    GraphicMode graphic_mode = GraphicMode::RandomOnHP;
    std::shared_ptr<eng::SpriteFrames> custom_spriteframes;  ///< the look for `Custom`
    Kind custom_kind = Kind::Follower;                       ///< the kind for `Custom`
    bool force_custom_voice = false;                         ///< speak with the voice below
    SpeakerVoice custom_voice = SpeakerVoice::Follower;
    int custom_voice_id = -1;              ///< the forced voice's generic type index
    bool force_depth_draw_always = false;  ///< its sprite is drawn without depth test

    /// The kind by the player's health: a roll in [0, 1] at or above hp / maxHP makes a follower, else a
    /// believer kind; without a player (or without a maximum) a believer kind.
    static Kind GetNPCTypeOnPlayerHP();
    /// The believer kind by the story's progress: fanatic once level 4 is complete, with 0.7 once level 3
    /// is, with 0.2 once level 2 is, else a believer.
    static Kind GetNPCTypeOfBeliever();
    /// The same rule on the completion of the three levels.
    static Kind believer_kind(bool lvl_2_complete, bool lvl_3_complete, bool lvl_4_complete);
    /// The line key of `kind` for a moment: "talk", "pressing" or "touched".
    static std::string dialogue_key(Kind kind, std::string_view moment);

    /// Starts the character (its scene calls it when it comes on screen); nothing without a flow player,
    /// when started already or when it is going away.
    void on_enter_screen();
    /// Stores the kind and has the randomizer make a look of it.
    void apply_kind(Kind kind);
    void randomize_on_player_hp() { apply_kind(GetNPCTypeOnPlayerHP()); }
    /// A believer with a believer look.
    void make_random_believer();
    /// A believer kind by the story's progress (never a follower), with its look.
    void make_random_follower() { apply_kind(GetNPCTypeOfBeliever()); }
    /// Chooses the kind and the look by `graphic_mode`.
    void reset_graphics();

    /// Says the flow `dialogue` (again and again with `loop`), unless it is dead; the state timer stops.
    void talk(const std::string& dialogue, bool loop = false);
    /// Its speaker, made on first use (and registered globally under `global_speaker_id` when set).
    TextFlowBubbleSpeaker* get_speaker();

    /// Its health died: it dies (at once when it had not started).
    void _on_health_dead(Health* health);

    Kind get_kind() const { return _kind; }
    NPCState get_state() const { return _state; }
    bool is_started() const { return _started; }
    /// Whether a bubble of it shows.
    bool is_talking() const { return _talking; }
    /// Units per second along its own axes.
    eng::Vector3 velocity;

    TextFlowPlayerBubbles* get_flow_player() const;
    Graphic_NPC* get_graphic() const;
    eng::Timer* get_state_timer() const { return _timer.get(); }

    /// Picks the next state when the state timer runs out or a line ends.
    void on_state_timer();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;
    // See Pressable::_start_pressing
    void _start_pressing(const Player::Touch& touch) override;
    // See Pressable::_end_pressing
    void _end_pressing(const Player::Touch& touch) override;

private:
    void stand();
    void walk();
    void run_away();
    void stop_timer();
    void start_timer(double seconds);
    void play(Graphic_NPC::NPCAnimation animation);
    void on_bubble(bool started);
    eng::Coro<> free_after_hit();

    Kind _kind = Kind::Believer;
    NPCState _state = NPCState::UNDEFINED;
    eng::Weak<eng::Timer> _timer;
    std::shared_ptr<TextFlowBubbleSpeaker> _speaker;
    bool _talking = false;
    bool _started = false;
    // Grows with the time spent running, never reset: the phase of the running wiggle.
    double _wiggle = 0;
};
