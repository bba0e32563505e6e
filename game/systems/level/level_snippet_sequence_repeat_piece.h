#pragma once

#include <memory>

#include "engine/scene/packed_scene.h"
#include "game/systems/level/level_snippet_sequence.h"

class LevelStagePiece;

/// A measure walk that brings its road: it attaches one stage piece per child snippet, then runs the active
/// children's commands one by one, each after the camera has gone to the next measure, and clears the
/// measures at the end.
class Level_Snippet_Sequence_RepeatPiece
    : public eng::Clones<Level_Snippet_Sequence_RepeatPiece, Level_Snippet_Sequence> {
public:
    eng::Weak<LevelStagePiece> piece;               ///< attached itself the first time, then duplicated
    std::shared_ptr<eng::PackedScene> piece_scene;  ///< instanced for every piece, before `piece`
    double time_to_camera_to_go = 1.0;              ///< seconds of each camera move
    double time_to_wait_before_wave = 0.0;          ///< seconds between the move and the member

    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;

private:
    void attach_pieces(Level* level, int count);

    bool _piece_attached = false;  // `piece` itself is in the road already
};
