#pragma once

#include <string>

#include "game/systems/level/level_snippet_node.h"

/// A row of walking altars crossing the screen, one item each, after a short wait; its command ends when
/// the row's group is empty.
class Level_Snippet_Altars : public eng::Clones<Level_Snippet_Altars, Level_Snippet_Node> {
public:
    /// Where the row comes from.
    enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT };

    Level::SceneList items;                          ///< what each altar carries, one altar each
    double wait_first = 0.5;                         ///< seconds before the row starts
    Direction direction = Direction::LEFT_TO_RIGHT;  ///< where the row comes from
    std::string group = "altars";                    ///< the objects group of the altars

    // See Level_Snippet_Node::_cmd
    Level::CmdRef _cmd(Level* level) override;
};
