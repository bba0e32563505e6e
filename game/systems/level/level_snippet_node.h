#pragma once

#include "engine/scene/node.h"
#include "game/systems/level/level.h"

/// A piece of level content written as a node of the level scene: asked with `cmd`, it turns itself into
/// one level command. The structure hook `cmd` wraps the content hook `_cmd` (by default it is the content
/// itself); composites and camera moves override `cmd`, content snippets override `_cmd`. A disabled or
/// inactive snippet contributes no command to its parent.
///
/// Commands are built once, when `cmd` is called (normally as the level becomes ready): what a snippet
/// reads while building is fixed then; what its command reads while running is read at each step.
class Level_Snippet_Node : public eng::Clones<Level_Snippet_Node, eng::Node> {
public:
    /// What a camera move's number is: its duration, or a speed over the horizontal distance to go.
    enum class TimeType { TIME, VELOCITY };

    bool disable = false;  ///< contributes no command

    /// Not disabled, and allowed to process in the tree (its own processing and its ancestors').
    virtual bool is_active() const;
    /// The snippet's command for `level`: by default its content.
    virtual Level::CmdRef cmd(Level* level);
    /// The content: by default a command that finishes on its first step.
    virtual Level::CmdRef _cmd(Level* level);
};
