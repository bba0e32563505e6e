#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

class CameraShakeData;

/// Gives a prop a one-time destruction: a sound, a camera shake and an animation, then (by default) its
/// removal. Listeners of its signals may call the destruction off with `interrupt` at three points:
/// when it starts, when its animation ends, and right before it is freed.
class Destroyable : public eng::Clones<Destroyable, eng::Node> {
public:
    bool on_end_queue_free = true;                  ///< free this node and its subtree at the end
    std::string animation_id = "destroy";           ///< the destruction animation
    eng::Weak<eng::AnimationPlayer> player;         ///< plays `animation_id` (required)
    std::shared_ptr<CameraShakeData> screen_shake;  ///< shake played when the destruction starts

    // Destroyable Audio
    std::shared_ptr<eng::SoundEvent> _sfx_destroy;  ///< posted on this node when the destruction starts

    /// Starts the destruction (nothing while one is under way). Signals with arguments connect to it
    /// directly: their arguments are ignored.
    void destroy();
    /// Calls a destruction under way off at its next check point; nothing while idle.
    void interrupt();
    /// Whether a destruction is under way (or finished without freeing).
    bool is_being_destroyed() const { return _being_destroyed; }

    /// The destruction starts.
    eng::Signal<> destruction_starting;
    /// The destruction animation ended.
    eng::Signal<> destruction_ending;
    /// The destruction is over.
    eng::Signal<> destruction_ended;

protected:
    // See Node::_ready
    void _ready() override;

private:
    // Clears both flags when a listener called the destruction off.
    bool called_off();
    void on_animation_finished(const std::string& name);
    void finish();

    bool _being_destroyed = false;
    bool _interrupting = false;
};
