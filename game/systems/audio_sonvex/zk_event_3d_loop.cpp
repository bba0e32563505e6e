/*
 * Keeps one looping sound running through a pair of events, with `_playing_id` as the single
 * record of whether a loop runs. Entering the tree registers the node as a game object, becoming
 * ready turns the emitters into event identifiers, and leaving the tree cuts what plays before
 * unregistering. Starts and stops come from the owner's calls or from `apply`, which compares a
 * moment of the node's life with the two settings. Events go to the object chosen by
 * `post_object`, while the position sent in `_process` is the node's own.
 */
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"

#include <cmath>

#include "engine/audio/sound_engine.h"
#include "engine/audio/sound_event.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"

// Emitters, identifiers, the playing identifier and the sent position stay at their defaults, so
// the copy cannot stop the source's loop. `custom_object` and `loop_rtpc` still refer to the same
// objects as the source's.
ZkEvent3DLoop::ZkEvent3DLoop(const ZkEvent3DLoop& other)
    : Clones(other),
      _start_loop_on(other._start_loop_on),
      _stop_loop_on(other._stop_loop_on),
      fade_out_time(other.fade_out_time),
      custom_object(other.custom_object),
      loop_rtpc(other.loop_rtpc),
      _debug(other._debug) {}

// Dereferences the tree, so whatever reaches the engine must run while the node is inside it.
eng::SoundEngine& ZkEvent3DLoop::sound() const {
    return eng::SoundEngine::of(*get_tree());
}

eng::Node* ZkEvent3DLoop::post_object() const {
    if (eng::Node* custom = custom_object.get()) return custom;
    return const_cast<ZkEvent3DLoop*>(this);
}

// ---------------------------------------------------------------------------------------------------------
// Event references

eng::SoundId ZkEvent3DLoop::id_of(const eng::SoundEmitter3D* emitter) const {
    // A missing emitter, a missing event and an identifier of 0 end alike: an error is logged and
    // 0 returned, which `start_loop` and `stop_loop` take as nothing to post.
    if (emitter && emitter->event && emitter->event->id != 0) return emitter->event->id;
    const eng::Node* parent = get_parent();
    eng::push_error(eng::str("[ZK EVENT] Event not FOUND, probably need to re-assign in inspector. Path: ",
                             parent ? parent->get_name() + "/" + get_name() : get_name()));
    return 0;
}

// The identifier is copied here, so an event changed on the emitter later needs this call again.
void ZkEvent3DLoop::set_loop_begin_event(eng::SoundEmitter3D* emitter) {
    loop_begin_event = emitter;
    loop_begin_event_id = id_of(emitter);
}

void ZkEvent3DLoop::set_loop_finish_event(eng::SoundEmitter3D* emitter) {
    loop_finish_event = emitter;
    loop_finish_event_id = id_of(emitter);
}

void ZkEvent3DLoop::find_emitters() {
    for (eng::Node* child : get_children()) {
        if (loop_begin_event.get() && loop_finish_event.get()) return;
        auto* emitter = dynamic_cast<eng::SoundEmitter3D*>(child);
        if (!emitter) continue;
        // With children A and B and nothing set, A begins and B ends. With A already set as the
        // end, A is passed over and B begins.
        if (!loop_begin_event.get() && emitter != loop_finish_event.get())
            loop_begin_event = emitter;
        else if (!loop_finish_event.get() && emitter != loop_begin_event.get())
            loop_finish_event = emitter;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Lifecycle

void ZkEvent3DLoop::_enter_tree() {
    // Registered before `apply`, since a loop started on entering may post on this object. The new
    // registration has no position yet, hence the reset below.
    sound().register_game_object(this, get_name());
    _position_sent = false;
    apply(GameEvent::EnterTree);
}

void ZkEvent3DLoop::_ready() {
    if (!loop_begin_event.get() || !loop_finish_event.get()) find_emitters();
    // Passing the references through the setters again is what fills in the identifiers, and it
    // must precede the Ready moment, which may start the loop.
    set_loop_begin_event(loop_begin_event.get());
    set_loop_finish_event(loop_finish_event.get());
    apply(GameEvent::Ready);
}

void ZkEvent3DLoop::_exit_tree() {
    // The moment comes first, so a stop set on ExitTree posts the end event and leaves `cut`
    // nothing to fade. Unregistering comes last because both still use the object.
    apply(GameEvent::ExitTree);
    cut();
    sound().unregister_game_object(this);
}

void ZkEvent3DLoop::_process(double) {
    const eng::Transform3D& transform = get_global_transform();
    if (_position_sent && transform == _sent_transform) return;
    sound().set_3d_position(this, transform);
    _sent_transform = transform;
    _position_sent = true;
}

void ZkEvent3DLoop::apply(GameEvent moment) {
    // When both settings name the same moment, the loop starts and is then stopped at once.
    if (moment == _start_loop_on) start_loop();
    if (moment == _stop_loop_on) stop_loop();
}

// ---------------------------------------------------------------------------------------------------------
// Loop

void ZkEvent3DLoop::cut() {
    if (_playing_id == 0) return;
    // Seconds become whole milliseconds, rounded down: 0.2 gives 200, 0.0125 gives 12.
    sound().stop_playing_id(_playing_id, static_cast<int>(std::floor(fade_out_time * 1000.0)),
                            eng::FadeCurve::Log3);
    _playing_id = 0;
}

void ZkEvent3DLoop::debug_action(const char* action, const eng::SoundEmitter3D* emitter,
                                 eng::SoundId id) const {
    if (!_debug) return;
    const std::string event_name = emitter && emitter->event ? emitter->event->name : "";
    eng::print(eng::str(get_name(), " did '", action, "' with event ", event_name, " (id:", id, ") with id ",
                        _playing_id));
}

void ZkEvent3DLoop::start_loop() {
    debug_action("begin loop", loop_begin_event.get(), loop_begin_event_id);
    // Cutting before the identifier check means a start without a begin event still ends the
    // running loop.
    cut();
    if (loop_begin_event_id == 0) return;
    eng::Node* target = post_object();
    _playing_id = sound().post_event(loop_begin_event_id, target);
    if (_debug) eng::print(eng::str(target->get_name(), " -> posting event loop ", loop_begin_event_id));
}

void ZkEvent3DLoop::stop_loop() {
    debug_action("end loop", loop_finish_event.get(), loop_finish_event_id);
    // An idle node posts no end event, so two stops in a row post it once.
    if (_playing_id == 0) return;
    // The end event ends the loop in the sound project; the node only forgets it.
    _playing_id = 0;
    if (loop_finish_event_id == 0) return;
    eng::Node* target = post_object();
    sound().post_event(loop_finish_event_id, target);
    if (_debug) eng::print(eng::str(target->get_name(), " -> posting event loop ", loop_finish_event_id));
}

// True while a loop runs restarts it rather than leaving it alone.
void ZkEvent3DLoop::set_playing(bool is_playing) {
    if (is_playing)
        start_loop();
    else
        stop_loop();
}

void ZkEvent3DLoop::set_looping(bool is_playing) {
    set_playing(is_playing);
}

void ZkEvent3DLoop::post_one_shot_event(eng::SoundId id) {
    eng::Node* target = post_object();
    // The playing identifier is not kept, so a later stop or cut does not reach this sound.
    sound().post_event(id, target);
    if (_debug) eng::print(eng::str(target->get_name(), " -> posting one shot event ", id));
}

void ZkEvent3DLoop::set_rtpc_value(double value) {
    if (loop_rtpc) sound().set_parameter(loop_rtpc->id, value, this);
}

void ZkEvent3DLoop::set_parameter(eng::SoundId id, double value) {
    sound().set_parameter(id, value, post_object());
}

double ZkEvent3DLoop::get_parameter(eng::SoundId id) const {
    return sound().get_parameter(id, post_object());
}
