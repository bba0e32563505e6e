#pragma once

#include <string>

#include "engine/core/callable.h"
#include "game/systems/level/commands/cmd.h"

/// Calls a function once, on its first step after each start, and finishes. A callable that can no
/// longer be called (its owner is gone, or it was never set) is skipped without a word.
class Level::CMD_Callable : public Level::CMD {
public:
    /// A command that calls `callable`.
    explicit CMD_Callable(eng::Callable<void()> callable);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override { _called = false; }
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::Callable<void()> _callable;
    bool _called = false;
};
