#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/sound_backend.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/audio/sound_parameter.h"
#include "engine/math/transform3d.h"
#include "engine/scene/node_3d.h"

/// A looping sound with a begin and an end event, started and stopped by its owner or at moments of its
/// life. It is a game object of its own (named by its node name, while it is in the tree, placed at its
/// global transform every frame); events go to `custom_object` instead when one is set. A running loop that
/// is cut (started again, or the node leaves the tree) fades out; `stop_loop` lets the end event end it.
///
/// Its two emitters only hold the event references: set them, or let it find them among its children when
/// it becomes ready (the first emitter that is not the end event begins, the next ends).
class ZkEvent3DLoop : public eng::Clones<ZkEvent3DLoop, eng::Node3D> {
public:
    /// A moment of the node's life.
    enum class GameEvent : std::uint8_t { None, Ready, EnterTree, ExitTree };

    ZkEvent3DLoop() = default;
    /// A copy keeps the settings; it finds its emitters among its own children and plays nothing.
    ZkEvent3DLoop(const ZkEvent3DLoop& other);

    GameEvent _start_loop_on = GameEvent::None;      ///< moment that starts the loop
    GameEvent _stop_loop_on = GameEvent::None;       ///< moment that stops the loop
    double fade_out_time = 0.2;                      ///< seconds of the fade that cuts a running loop
    eng::Weak<eng::Node> custom_object;              ///< game object that events are posted on instead
    std::shared_ptr<eng::SoundParameter> loop_rtpc;  ///< the loop's own game parameter
    bool _debug = false;                             ///< prints what the node does

    /// The holder of the begin event; also works out its identifier.
    void set_loop_begin_event(eng::SoundEmitter3D* emitter);
    eng::SoundEmitter3D* get_loop_begin_event() const { return loop_begin_event.get(); }
    /// The holder of the end event; also works out its identifier.
    void set_loop_finish_event(eng::SoundEmitter3D* emitter);
    eng::SoundEmitter3D* get_loop_finish_event() const { return loop_finish_event.get(); }
    /// The begin event's identifier; 0 when none.
    eng::SoundId get_loop_begin_event_id() const { return loop_begin_event_id; }
    /// The end event's identifier; 0 when none.
    eng::SoundId get_loop_finish_event_id() const { return loop_finish_event_id; }
    /// The playing identifier of the running loop; 0 when idle.
    eng::PlayingId get_playing_id() const { return _playing_id; }

    /// Cuts a running loop with the fade, then posts the begin event and keeps what plays.
    void start_loop();
    /// Posts the end event if a loop runs, and forgets it.
    void stop_loop();
    /// `start_loop` when true, `stop_loop` when false.
    void set_playing(bool is_playing);
    /// Same as `set_playing`.
    void set_looping(bool is_playing);
    /// Posts an event with the loop left alone.
    void post_one_shot_event(eng::SoundId id);
    /// Sets `loop_rtpc` on the node's own game object (nothing without one).
    void set_rtpc_value(double value);
    /// Sets a game parameter on the object that events go to.
    void set_parameter(eng::SoundId id, double value);
    /// A game parameter's value on the object that events go to.
    double get_parameter(eng::SoundId id) const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::SoundEngine& sound() const;
    eng::Node* post_object() const;
    eng::SoundId id_of(const eng::SoundEmitter3D* emitter) const;
    void find_emitters();
    void apply(GameEvent moment);
    void cut();
    void debug_action(const char* action, const eng::SoundEmitter3D* emitter, eng::SoundId id) const;

    eng::Weak<eng::SoundEmitter3D> loop_begin_event;
    eng::SoundId loop_begin_event_id = 0;
    eng::Weak<eng::SoundEmitter3D> loop_finish_event;
    eng::SoundId loop_finish_event_id = 0;
    eng::PlayingId _playing_id = 0;
    eng::Transform3D _sent_transform;
    bool _position_sent = false;
};
