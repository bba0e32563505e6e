/*
 * Keeps a node registered with its tree's sound engine while it is inside the tree, and sends its
 * transform on entry and then on frames where it changed.
 */
#include "engine/audio/sound_emitter_3d.h"

#include <cassert>

#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"

namespace eng {

SoundEngine& SoundEmitter3D::engine() const {
    assert(is_inside_tree() && "a sound emitter acts only inside the tree");
    return SoundEngine::of(*get_tree());
}

PlayingId SoundEmitter3D::post_event() {
    if (!event || event->id == 0) return 0;
    _playing_id = engine().post_event(event->id, this);
    return _playing_id;
}

void SoundEmitter3D::stop_event() {
    if (!event || event->id == 0) return;
    engine().stop_event(event->id, this, stop_fade_ms, stop_curve);
}

void SoundEmitter3D::act(SoundTrigger moment) {
    if (trigger_on == moment) post_event();
    if (stop_on == moment) stop_event();
}

void SoundEmitter3D::send_position() {
    const Transform3D& transform = get_global_transform();
    // The flag forces the first send after each entry, even when the node has not moved since it
    // was last in a tree.
    if (_position_sent && transform == _sent_transform) return;
    engine().set_3d_position(this, transform);
    _sent_transform = transform;
    _position_sent = true;
}

void SoundEmitter3D::_enter_tree() {
    // Registration comes first because the engine refuses positions for unknown objects, and the
    // position precedes the trigger so that an event posted on entry starts in the right place.
    engine().register_game_object(this, get_name());
    _position_sent = false;
    send_position();
    act(SoundTrigger::EnterTree);
}

void SoundEmitter3D::_ready() {
    act(SoundTrigger::Ready);
}

void SoundEmitter3D::_exit_tree() {
    // A stop triggered here keeps its fade, since unregistering cuts only loops that are not
    // stopping yet.
    act(SoundTrigger::ExitTree);
    engine().unregister_game_object(this);
}

void SoundEmitter3D::_process(double) {
    send_position();
}

}  // namespace eng
