#pragma once

#include <string>

#include "engine/core/callable.h"
#include "game/systems/level/commands/cmd_wait_seconds.h"

/// A time wait whose duration a callable answers at every start. A callable that cannot be called is
/// reported on the first step and the wait finishes.
class Level::CMD_Wait_Seconds_Dynamic : public Level::CMD_Wait_Seconds {
public:
    /// A wait of as long as `duration` answers.
    explicit CMD_Wait_Seconds_Dynamic(eng::Callable<double()> duration,
                                      eng::Callable<void(double)> progress = {});

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::Callable<double()> _duration_callable;
    bool _duration_known = false;
};
