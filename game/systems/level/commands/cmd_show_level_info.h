#pragma once

#include <memory>
#include <string>

#include "game/systems/level/commands/cmd.h"

class LevelInfo;

/// Shows the level's name sign on the heads-up display, when one is registered (which also lets the
/// level timer run), on its first step after each start, and finishes.
class Level::CMD_Show_Level_Info : public Level::CMD {
public:
    /// A command that shows the sign of `info`.
    explicit CMD_Show_Level_Info(std::shared_ptr<LevelInfo> info);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override { _shown = false; }
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    std::shared_ptr<LevelInfo> _info;
    bool _shown = false;
};
