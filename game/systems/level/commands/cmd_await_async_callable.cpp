#include "game/systems/level/commands/cmd_await_async_callable.h"

#include <utility>

#include "engine/core/str.h"

namespace {

// The call as a chain of its own, so that the command can tell when it has ended for any reason.
eng::Coro<> run_call(eng::Callable<eng::Coro<>()> callable) {
    eng::Coro<> call = callable.call();
    co_await std::move(call);
}

}  // namespace

Level::CMD_Await_AsyncCallable::CMD_Await_AsyncCallable(eng::Callable<eng::Coro<>()> callable,
                                                        eng::Object* owner)
    : _callable(std::move(callable)), _owner(owner) {}

std::string Level::CMD_Await_AsyncCallable::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Await_AsyncCallable (", _callable.get_method(), ")");
}

void Level::CMD_Await_AsyncCallable::_prepare() {
    _called = false;
    _call = {};
}

bool Level::CMD_Await_AsyncCallable::_cmd_process(double /*delta*/) {
    if (!_called) {
        _called = true;
        if (!_callable.is_valid()) {
            _report_invalid(_callable.get_method());
            return true;
        }
        if (_owner.is_null()) {
            _call = eng::start(run_call(_callable));
        } else if (eng::Object* owner = _owner.get()) {
            _call = eng::start(run_call(_callable), owner);
        }
    }
    return !_call.is_running();
}
