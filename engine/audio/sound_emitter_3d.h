#pragma once

#include <memory>

#include "engine/audio/sound_backend.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_trigger.h"
#include "engine/scene/node_3d.h"

namespace eng {

class SoundEngine;

/// A 3-D emitter: a node that is its own game object (named by its node name, registered while it is in the
/// tree, placed at its global transform every frame) and posts and stops one event on itself, on request or
/// at a moment of its life. On leaving the tree, the exit trigger acts before the node is unregistered.
class SoundEmitter3D : public Clones<SoundEmitter3D, Node3D> {
public:
    SoundEmitter3D() = default;
    /// A copy shares the event reference and settings, not what the original plays.
    SoundEmitter3D(const SoundEmitter3D& other)
        : Clones(other),
          event(other.event),
          trigger_on(other.trigger_on),
          stop_on(other.stop_on),
          stop_fade_ms(other.stop_fade_ms),
          stop_curve(other.stop_curve) {}

    /// The event it posts; an empty or missing reference posts nothing.
    std::shared_ptr<SoundEvent> event;
    /// When it posts by itself.
    SoundTrigger trigger_on = SoundTrigger::None;
    /// When it stops by itself.
    SoundTrigger stop_on = SoundTrigger::None;
    /// Fade of its stops, in milliseconds.
    int stop_fade_ms = 0;
    /// Curve of its stops' fade.
    FadeCurve stop_curve = FadeCurve::Linear;

    /// Posts the event on this node; the playing id, or 0.
    PlayingId post_event();
    /// Fades out every instance of the event playing on this node.
    void stop_event();
    /// The playing id of the last post (0 before any, or when that post played nothing).
    PlayingId get_playing_id() const { return _playing_id; }

protected:
    void _enter_tree() override;
    void _ready() override;
    void _exit_tree() override;
    void _process(double delta) override;

private:
    SoundEngine& engine() const;
    void act(SoundTrigger moment);
    void send_position();

    PlayingId _playing_id = 0;
    Transform3D _sent_transform;
    bool _position_sent = false;
};

}  // namespace eng
