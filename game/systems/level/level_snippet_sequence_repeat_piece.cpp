/*
 * Builds a measure walk out of two callbacks, one laying the road pieces and one moving the
 * camera. Pieces are counted over the child snippets while commands come from the active ones, so
 * three children with one inactive give three pieces and two commands.
 */
#include "game/systems/level/level_snippet_sequence_repeat_piece.h"

#include <utility>

#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_snippet_measures.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/level_stage_piece.h"

void Level_Snippet_Sequence_RepeatPiece::attach_pieces(Level* level, int count) {
    LevelStageController* stage = level->stage();
    if (!stage) return;
    for (int i = 0; i < count; ++i) {
        if (piece_scene) {
            stage->create_piece_and_attach(piece_scene);
        } else if (LevelStagePiece* own = piece.get()) {
            // The flag outlives a single run: with a count of 3, the first run attaches `piece`
            // and two copies, a later run three copies.
            if (!_piece_attached) {
                _piece_attached = true;
                stage->attach_piece(own);
            } else {
                // Ownership is released only once the cast has succeeded; a copy of another type
                // is destroyed here.
                std::unique_ptr<eng::Node> copy = own->duplicate();
                if (dynamic_cast<LevelStagePiece*>(copy.get()))
                    stage->attach_piece(
                        std::unique_ptr<LevelStagePiece>(static_cast<LevelStagePiece*>(copy.release())));
            }
        }
    }
}

Level::CmdRef Level_Snippet_Sequence_RepeatPiece::cmd(Level* level) {
    const int pieces = get_snippets_count();
    return snippet_measures::cmd_measure_walk(
        level, *this, get_commands(level), time_to_wait_before_wave,
        [this, level, pieces] { attach_pieces(level, pieces); },
        [this, level](eng::Node3D& measure, int) {
            snippet_measures::move_to_measure(level, measure, time_to_camera_to_go);
        });
}
