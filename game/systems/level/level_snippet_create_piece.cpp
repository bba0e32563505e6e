/*
 * Builds a single callable that looks up the stage and the piece when it runs, not when it is
 * built, so pieces added in between are found. Without a stage it does nothing.
 */
#include "game/systems/level/level_snippet_create_piece.h"

#include "game/systems/level/level_commands.h"
#include "game/systems/stage/level_stage_controller.h"

LevelStagePiece* Level_Snippet_ChangeDirection_AttachPiece::find_piece() {
    // The weak reference also reads null once a kept piece is gone, and then the children are
    // searched again.
    if (!piece.get())
        for (eng::Node* child : get_children())
            if (auto* found = dynamic_cast<LevelStagePiece*>(child)) {
                piece = found;
                break;
            }
    return piece.get();
}

Level::CmdRef Level_Snippet_ChangeDirection_AttachPiece::_cmd(Level* level) {
    auto turn_and_attach = [this, level] {
        LevelStageController* stage = level->stage();
        if (!stage) return;
        // The direction is set before attaching, so this piece already goes on with the new one.
        stage->set_attachment_direction(direction);
        if (LevelStagePiece* found = find_piece()) stage->attach_piece(found);
    };
    return cmd_callable(eng::Callable<void()>::bind(this, turn_and_attach, "change_direction_attach_piece"));
}
