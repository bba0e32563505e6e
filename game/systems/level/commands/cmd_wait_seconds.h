#pragma once

#include <string>

#include "engine/core/callable.h"
#include "game/systems/level/commands/cmd.h"

/// Waits a duration of game time. Each step adds its elapsed time before comparing, so a duration of 0
/// or less finishes on the first step; the progress callable, when valid, hears the total on every step,
/// the finishing one included.
class Level::CMD_Wait_Seconds : public Level::CMD {
public:
    /// A wait of `duration` seconds.
    explicit CMD_Wait_Seconds(double duration, eng::Callable<void(double)> progress = {});

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override { _elapsed = 0.0; }
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

    /// The game time waited since the start.
    double get_elapsed() const { return _elapsed; }

protected:
    /// Sets the duration (a dynamic wait asks for it at every start).
    void set_duration(double duration) { _duration = duration; }
    /// The duration waited for.
    double get_duration() const { return _duration; }

private:
    double _duration;
    eng::Callable<void(double)> _progress;
    double _elapsed = 0.0;
};
