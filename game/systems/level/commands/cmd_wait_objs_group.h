#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/systems/level/commands/cmd.h"

class LevelObjectsController;

/// Waits until an object group of the objects controller is down to a largest count: each step counts the
/// group and finishes when the count is at most the largest. A group the controller does not know counts 0
/// (the controller warns), so the wait finishes at once; so does a wait whose controller is gone.
class Level::CMD_Wait_ObjsGroup : public Level::CMD {
public:
    /// A wait until `group` of `controller` counts at most `largest`.
    CMD_Wait_ObjsGroup(LevelObjectsController* controller, std::string group, int largest = 0);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::Weak<LevelObjectsController> _controller;
    std::string _group;
    int _largest;
};
