#pragma once

#include <string>
#include <vector>

#include "engine/core/callable.h"
#include "game/systems/level/commands/cmd.h"

// Records which commands ran, in order: `trace.mark("a")` is a callable that writes "a" when called.
struct CommandTrace {
    std::vector<std::string> calls;

    eng::Callable<void()> mark(std::string name) {
        return eng::Callable<void()>([this, name] { calls.push_back(name); }, name);
    }
};

// Starts a command as a runner does (prepared, first step with 0 s), then steps it with `delta` until it
// finishes or `max_steps` steps have run; answers the number of the finishing step (1 for the first),
// or 0 when it never finished.
inline int steps_to_finish(Level::CMD& command, double delta, int max_steps) {
    command._prepare();
    for (int step = 1; step <= max_steps; ++step)
        if (command._cmd_process(step == 1 ? 0.0 : delta)) return step;
    return 0;
}
