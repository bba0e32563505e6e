#pragma once

#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/audio/sound_trigger.h"
#include "engine/scene/node_3d.h"

/// Posts an emitter's event at a moment of its life, but never twice for one event in one frame: when
/// several such nodes ask for the same event in a frame, it plays once, at the end of the frame, through the
/// emitter of the first that asked.
class ZKEvent3DOncePerFrame : public eng::Clones<ZKEvent3DOncePerFrame, eng::Node3D> {
public:
    eng::Weak<eng::SoundEmitter3D> zkEvent;  ///< the emitter whose event is posted and stopped
    eng::SoundTrigger trigger_when = eng::SoundTrigger::None;  ///< when to post
    eng::SoundTrigger stop_when = eng::SoundTrigger::None;     ///< when to stop

    /// Asks for the emitter's event at the end of the frame, unless it was asked for in this frame already.
    void post_event();
    /// Stops the emitter's event at once.
    void stop_event();

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    struct Request {
        eng::SoundId event = 0;
        eng::Weak<eng::SoundEmitter3D> emitter;
    };
    static void post_requests();
    void act(eng::SoundTrigger moment);

    /// Events asked for in this frame and not posted yet, shared by every such node.
    static std::vector<Request> current_events;
};
