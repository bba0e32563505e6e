#pragma once

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// A two-state switch with a change signal; subclasses say what a change does.
class Switch : public eng::Clones<Switch, eng::Node> {
public:
    /// Where the switch is.
    enum class State { UNDEFINED, ON, OFF };

    /// The current state; `UNDEFINED` until the first change.
    State currentState = State::UNDEFINED;

    /// Logs the request; when it changes the state, runs `_set_switch` (without waiting for it), stores
    /// the new state and emits `change`.
    void set_switch(bool set);
    /// `ON` for true, `OFF` for false.
    static State get_corresponding_state(bool set) { return set ? State::ON : State::OFF; }

    /// Emitted with the new value after every change of state.
    eng::Signal<bool> change;

protected:
    /// What a change does; the base does nothing.
    virtual eng::Coro<> _set_switch(bool set);
};
