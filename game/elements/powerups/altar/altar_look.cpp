/*
 * Builds the loop node with its two emitters as children, then hands them over as begin and finish
 * events. The nodes belong to the tree under `parent`, so callers must not delete the result.
 */
#include "game/elements/powerups/altar/altar_look.h"

#include <memory>

#include "engine/audio/sound_emitter_3d.h"

ZkEvent3DLoop* add_open_loop(eng::Node* parent) {
    auto* loop = parent->add_new<ZkEvent3DLoop>("SFX Loop Open");
    auto* begin = loop->add_new<eng::SoundEmitter3D>("Open");
    begin->event = std::make_shared<eng::SoundEvent>("PLAY_INT_ALTAR_OPEN");
    auto* end = loop->add_new<eng::SoundEmitter3D>("Close");
    end->event = std::make_shared<eng::SoundEvent>("PLAY_INT_ALTAR_CLOSE");
    loop->set_loop_begin_event(begin);
    loop->set_loop_finish_event(end);
    return loop;
}
