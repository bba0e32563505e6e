#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/level/level.h"

/// A dialogue placed in a scene: it plays its flows one after another in speech bubbles over its
/// followees, by itself when it enters the scene or when called, also as level commands. Each followee is
/// a speaker whose id is its node name; flows hand lines to them with S pieces.
class QuickDialogue : public eng::Clones<QuickDialogue, eng::Node3D> {
public:
    QuickDialogue() = default;
    /// Copies the settings; the copy makes its own player and speakers.
    QuickDialogue(const QuickDialogue& other);

    // Settings
    /// The voice of all its speakers.
    SpeakerVoice voice = SpeakerVoice::Fanatic;
    /// The nodes the bubbles show over; when empty, the dialogue node itself.
    std::vector<eng::Weak<eng::Node3D>> speakers_followee;
    /// The first flow; when empty, the node's name, trimmed.
    std::string dialogue_id;
    /// Further flows, played in order after the first.
    std::vector<std::string> dialogue_id_extra;
    /// When set, the dialogue waits until it is on screen.
    eng::Weak<eng::VisibleOnScreenNotifier3D> needs_in_screen;
    /// When false the dialogue starts by itself when it enters the scene.
    bool needs_call = false;
    /// Seconds to wait before talking (they also pass while the game is paused).
    double delay = 0;
    /// The last flow loops.
    bool loops = false;

    /// The player of its flows, made when it enters the scene.
    eng::Weak<TextFlowPlayerBubbles> flow_player;

    /// A command that starts the dialogue and, with `wait`, waits for the first `flow_stopped` after it.
    Level::CmdRef cmd_dialogue(bool wait = true);
    /// A command that stops the dialogue.
    Level::CmdRef cmd_stop_dialogue();
    /// Waits as asked, then plays the flows in order; a start cancels a sequence still running.
    void start_dialogue();
    /// Stops the sequence and kills the flow (also when nothing plays).
    void stop_dialogue();
    /// Whether a flow plays.
    bool is_talking() const;

    /// Plays `idle` on `sprite` now, `speech` while a bubble of the dialogue shows.
    static void assign_animation(QuickDialogue* dialogue, eng::AnimatedSprite3D* sprite,
                                 const std::string& idle, const std::string& speech);
    /// The same on the nearest ancestor of the dialogue that is an animated sprite.
    static void assign_animation_parent(QuickDialogue* dialogue, const std::string& idle,
                                        const std::string& speech);

    eng::Signal<> speech_start;
    eng::Signal<eng::Node3D*> speech_start_speaker;
    eng::Signal<> speech_end;
    eng::Signal<eng::Node3D*> speech_end_speaker;
    eng::Signal<> flow_started;
    eng::Signal<> flow_finished;
    eng::Signal<> flow_interrupted;
    /// A flow ended: it finished or it was killed.
    eng::Signal<> flow_stopped;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> run_sequence(std::uint64_t sequence);
    // Starts a flow; one that starts nothing ends, as a flow of passed-over pieces would, at the next frame.
    void play(const std::string& id, bool loop);
    eng::Coro<> end_empty_flow(std::uint64_t start);

    bool _stop = false;
    std::uint64_t _sequences = 0;
    std::uint64_t _starts = 0;
};
