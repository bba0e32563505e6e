#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "game/systems/level/level.h"

class Level_Snippet_Node;

/// A level made of nothing but stage pieces, its direct children, and one root snippet: once played it
/// attaches the pieces to the stage in child order and queues the root snippet's command, then the
/// clearing of the measures.
class LevelPieceChildren : public eng::Clones<LevelPieceChildren, Level> {
public:
    /// The plain snippet-driven level.
    static constexpr std::string_view SCENE_PATH = "res://systems/level/level_piece_children";

    eng::Weak<Level_Snippet_Node> level_snippet;  ///< the root snippet

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> build_when_played();
};
