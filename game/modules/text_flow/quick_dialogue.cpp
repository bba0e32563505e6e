/*
 * Runs a dialogue as a coroutine that plays its flows in turn on a bubble player and relays the
 * player's signals as its own. Starting, stopping and looping meet in two counters and a flag: a
 * sequence or a pending end carries the number it was given and gives up once a newer one exists.
 * `flow_stopped` is what moves a sequence on to its next flow, so each flow that plays has to end
 * in it, even one with nothing to show.
 */
#include "game/modules/text_flow/quick_dialogue.h"

#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "game/systems/level/level_commands.h"

// The stop flag and both counters start afresh, so a copy taken while the original talks does not
// take over its running sequence.
QuickDialogue::QuickDialogue(const QuickDialogue& other)
    : Clones(other),
      voice(other.voice),
      speakers_followee(other.speakers_followee),
      dialogue_id(other.dialogue_id),
      dialogue_id_extra(other.dialogue_id_extra),
      needs_in_screen(other.needs_in_screen),
      needs_call(other.needs_call),
      delay(other.delay),
      loops(other.loops) {}

void QuickDialogue::_ready() {
    auto* player = add_new<TextFlowPlayerBubbles>("TextFlowPlayerBubbles");
    flow_player = player;
    std::vector<eng::Node3D*> followees;
    for (const eng::Weak<eng::Node3D>& followee : speakers_followee)
        if (eng::Node3D* node = followee.get()) followees.push_back(node);
    // With no followee left alive the dialogue node speaks itself, so there is at least one
    // speaker.
    if (followees.empty()) followees.push_back(this);
    for (eng::Node3D* followee : followees) {
        auto speaker = std::make_shared<TextFlowBubbleSpeaker>(followee);
        speaker->set_voice(voice);
        // Held weakly because the handlers below can outlive the followee; the speaker signals
        // then carry null, which their listeners must expect.
        eng::Weak<eng::Node3D> node = followee;
        speaker->bubble_started.connect(this, [this, node] {
            speech_start.emit();
            speech_start_speaker.emit(node.get());
        });
        speaker->bubble_finished.connect(this, [this, node] {
            speech_end.emit();
            speech_end_speaker.emit(node.get());
        });
        player->set_speaker(speaker.get(), followee->get_name());
    }
    player->flow_started.connect(this, [this] { flow_started.emit(); });
    player->flow_finished.connect(this, [this] {
        // The specific signal goes out before `flow_stopped`, here and for a killed flow, so
        // listeners learn how the flow ended before the sequence moves on.
        flow_finished.emit();
        flow_stopped.emit();
    });
    player->flow_killed.connect(this, [this] {
        flow_interrupted.emit();
        flow_stopped.emit();
    });
    // Comes last, so that the speakers and the relays above are in place before the first flow can
    // start.
    if (!needs_call) start_dialogue();
}

Level::CmdRef QuickDialogue::cmd_dialogue(bool wait) {
    auto start = cmd_callable(eng::Callable<void()>(this, &QuickDialogue::start_dialogue, "start_dialogue"));
    if (!wait) return start;
    // `flow_stopped` fires after each flow, so with further flows in `dialogue_id_extra` the wait
    // ends after the first one and not after the whole dialogue.
    return cmd_sequence({start, cmd_wait_signal(flow_stopped, this, "flow_stopped")});
}

Level::CmdRef QuickDialogue::cmd_stop_dialogue() {
    return cmd_callable(eng::Callable<void()>(this, &QuickDialogue::stop_dialogue, "stop_dialogue"));
}

void QuickDialogue::start_dialogue() {
    _stop = false;
    // The new number outdates a sequence that is still waiting: if number 1 waits when this makes
    // 2, it finds 1 != 2 at its next check and ends.
    eng::start(run_sequence(++_sequences));
}

void QuickDialogue::stop_dialogue() {
    // Set before the kill, because the kill can emit `flow_stopped` and wake the sequence, which
    // must already see the flag or it would play the next flow.
    _stop = true;
    if (TextFlowPlayerBubbles* player = flow_player.get()) player->kill_flow();
}

bool QuickDialogue::is_talking() const {
    const TextFlowPlayerBubbles* player = flow_player.get();
    return player && player->is_playing();
}

eng::Coro<> QuickDialogue::run_sequence(std::uint64_t sequence) {
    // A newer start (or a stop) ends this sequence at its next step; it is not cancelled from outside, as
    // the calls that start and stop dialogues come from handlers of the signals it waits on.
    while (needs_in_screen.get() && !needs_in_screen.get()->is_on_screen()) co_await eng::next_frame();
    if (delay > 0) {
        co_await eng::next_frame();
        co_await eng::seconds(delay, {.process_always = true});
    }
    // With the id "a", the extras "b" and "c" and `loops` set, "a" and "b" play once and "c"
    // loops.
    std::vector<std::string> ids{dialogue_id.empty() ? std::string(TextFlowPlayer::strip_edges(get_name()))
                                                     : dialogue_id};
    ids.insert(ids.end(), dialogue_id_extra.begin(), dialogue_id_extra.end());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Checked before each flow, as a stop or a newer start may have come during the waits
        // above or the previous flow.
        if (_stop || sequence != _sequences) co_return;
        const bool last = i + 1 == ids.size();
        play(ids[i], last && loops);
        // Nothing follows the last flow, so the sequence does not wait for its end, which may
        // never come when it loops.
        if (last) co_return;
        co_await flow_stopped;
    }
}

void QuickDialogue::play(const std::string& id, bool loop) {
    TextFlowPlayerBubbles* player = flow_player.get();
    if (!player) return;
    const std::uint64_t start = ++_starts;
    player->start_flow(id, loop);
    // The end is put off by a frame because the sequence begins to wait for `flow_stopped` only
    // after this call returns; emitted here, the signal would be missed and the sequence would
    // hang.
    if (!player->is_playing()) eng::start(end_empty_flow(start));
}

eng::Coro<> QuickDialogue::end_empty_flow(std::uint64_t start) {
    co_await eng::next_frame();
    // A flow started during that frame has its own end, and a late signal from the empty one would
    // cut short the wait for it.
    if (start != _starts) co_return;
    flow_finished.emit();
    flow_stopped.emit();
}

void QuickDialogue::assign_animation(QuickDialogue* dialogue, eng::AnimatedSprite3D* sprite,
                                     const std::string& idle, const std::string& speech) {
    if (!dialogue || !sprite) return;
    sprite->play(idle);
    dialogue->speech_start.connect(sprite, [sprite, speech] { sprite->play(speech); });
    dialogue->speech_end.connect(sprite, [sprite, idle, speech] {
        // Goes back to idle only from the speech animation, so one that other code has started
        // meanwhile is left to play.
        if (sprite->get_animation() == speech) sprite->play(idle);
    });
}

void QuickDialogue::assign_animation_parent(QuickDialogue* dialogue, const std::string& idle,
                                            const std::string& speech) {
    if (!dialogue) return;
    assign_animation(dialogue, dialogue->find_parent_of_type<eng::AnimatedSprite3D>(), idle, speech);
}
