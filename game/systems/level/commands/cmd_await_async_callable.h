#pragma once

#include <string>

#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/coro/coro.h"
#include "game/systems/level/commands/cmd.h"

/// Starts a coroutine on its first step and finishes on the first step at which it has returned (the
/// same step when it never suspends). The step itself never waits.
///
/// The call runs as its own chain, owned by `owner` when one is given: it ends when that owner (or the
/// object of a member coroutine) is gone, and the command then finishes on its next step instead of
/// waiting for a return that never comes. A callable that cannot be called is reported and the command
/// finishes.
class Level::CMD_Await_AsyncCallable : public Level::CMD {
public:
    /// A command that awaits what `callable` starts, tied to `owner` when it is not null.
    explicit CMD_Await_AsyncCallable(eng::Callable<eng::Coro<>()> callable, eng::Object* owner = nullptr);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::Callable<eng::Coro<>()> _callable;
    eng::Weak<eng::Object> _owner;
    bool _called = false;
    eng::CoroRef _call;
};
