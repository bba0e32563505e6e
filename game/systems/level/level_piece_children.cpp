/*
 * Attaches the level's stage pieces and queues its opening commands, in a coroutine that _ready
 * starts and that first waits for the level to be ready. Without a stage controller just the
 * attaching is skipped; the commands are queued either way.
 */
#include "game/systems/level/level_piece_children.h"

#include <memory>
#include <vector>

#include "engine/scene/scene_registration.h"
#include "game/systems/level/level_snippet_node.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/level_stage_piece.h"

void LevelPieceChildren::_ready() {
    eng::start(build_when_played());
}

eng::Coro<> LevelPieceChildren::build_when_played() {
    co_await await_for_level_ready();
    if (LevelStageController* controller = stage()) {
        std::vector<LevelStagePiece*> pieces;
        // The pieces are listed before the first attach, so a change attach_piece makes to the
        // child list can't alter which pieces are attached or their order.
        for (eng::Node* child : get_children())
            if (auto* piece = dynamic_cast<LevelStagePiece*>(child)) pieces.push_back(piece);
        for (LevelStagePiece* piece : pieces) controller->attach_piece(piece);
    }
    CmdList commands;
    if (Level_Snippet_Node* root = level_snippet.get()) commands.push_back(root->cmd(this));
    commands.push_back(cmd_clear_measures());
    cmd_array(commands);
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<LevelPieceChildren>();
    level->set_name("LevelPieceChildren");
    return level;
}

const eng::SceneRegistration registration{LevelPieceChildren::SCENE_PATH, build_scene};

}  // namespace
