#pragma once

#include "game/systems/level/level_snippet_node.h"
#include "game/systems/stage/level_stage_piece.h"

/// Turns the stage and attaches a piece: the exported one, else its first child that is a stage piece
/// (found once and kept); with no piece only the direction changes.
class Level_Snippet_ChangeDirection_AttachPiece
    : public eng::Clones<Level_Snippet_ChangeDirection_AttachPiece, Level_Snippet_Node> {
public:
    eng::Weak<LevelStagePiece> piece;                                           ///< the piece to attach
    LevelStagePiece::AttachmentDirection direction = LevelStagePiece::FORWARD;  ///< the stage's new direction

    // See Level_Snippet_Node::_cmd
    Level::CmdRef _cmd(Level* level) override;

private:
    LevelStagePiece* find_piece();
};
