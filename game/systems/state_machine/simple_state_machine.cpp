/*
 * Keeps a prioritised list of states and moves between them with awaited enter and leave steps. A
 * request from the condition check or from do_state goes to change_to, which filters it, gives it
 * a number and starts run_change; that coroutine leaves the old state, enters the new one and then
 * announces it. The change lives in _current, _going, _forced and _call_number, so it can span
 * many frames. After each wait run_change compares its number with the latest and gives up if a
 * newer change has begun.
 */
#include "game/systems/state_machine/simple_state_machine.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace {

// Log text for pointers that may be null: _current is null before the first change and during an
// entry, _going while nothing is pending.
std::string text_of(const SimpleStateMachine::State* state) {
    return state ? state->to_string() : "<null>";
}

}  // namespace

std::string SimpleStateMachine::State::to_string() const {
    return "<state:'" + id + "'>";
}

// ---------------------------------------------------------------- building

void SimpleStateMachine::append(std::string id, Condition condition, Transition enter, Transition leave,
                                Process process, Process physics) {
    auto state = std::make_unique<State>();
    state->id = std::move(id);
    state->condition = std::move(condition);
    state->transition = std::move(enter);
    state->leave_transition = std::move(leave);
    state->state_process = std::move(process);
    state->state_physics_process = std::move(physics);
    // Equals the index in the list, so the third state added gets 2; get_current_state goes by
    // list position and does not read this number.
    state->priority = int(_states.size());
    // The list owns each state through its own allocation, so the raw pointers in _current, _going
    // and a waiting run_change stay valid when the vector grows.
    _states.push_back(std::move(state));
}

void SimpleStateMachine::add_state(std::string id, Condition condition_bool, Transition transition_await,
                                   Transition transition_leave_await, Process process,
                                   Process process_physics) {
    append(std::move(id), std::move(condition_bool), std::move(transition_await),
           std::move(transition_leave_await), std::move(process), std::move(process_physics));
}

void SimpleStateMachine::add_state_simplest(std::string id, Condition condition_bool,
                                            Transition transition_await, Transition transition_leave_await) {
    append(std::move(id), std::move(condition_bool), std::move(transition_await),
           std::move(transition_leave_await), {}, {});
}

void SimpleStateMachine::add_state_physics(std::string id, Condition condition_bool,
                                           Transition transition_await, Transition transition_leave_await,
                                           Process process_physics) {
    append(std::move(id), std::move(condition_bool), std::move(transition_await),
           std::move(transition_leave_await), {}, std::move(process_physics));
}

void SimpleStateMachine::add_transition_state(std::string id, Transition transition, Transition leave) {
    // Add such a state before the last one: get_current_state falls back on the last state
    // whatever its condition says.
    append(std::move(id), Condition([] { return false; }, "never"), std::move(transition), std::move(leave),
           {}, {});
}

// ---------------------------------------------------------------- choosing

SimpleStateMachine::State* SimpleStateMachine::get_current_state() const {
    // Conditions are called in order and the search stops at the first true one: with false, true,
    // true the second state is returned and the third condition is not called.
    for (const std::unique_ptr<State>& state : _states) {
        if (state->condition.is_valid() && state->condition.call()) return state.get();
    }
    return _states.empty() ? nullptr : _states.back().get();
}

void SimpleStateMachine::check_current_state() {
    State* wanted = get_current_state();
    // During a change _current is still the state being left, or null, so a repeated wish for the
    // pending state gets past this test and is dropped in change_to.
    if (wanted && wanted != _current) change_to(wanted);
}

void SimpleStateMachine::do_state(const std::string& id) {
    for (const std::unique_ptr<State>& state : _states) {
        if (state->id != id) continue;
        if (debug)
            eng::print(eng::str("[SIMPLE STATE MACHINE] Forcing state '", id, "' [", physics_frame(), "]"));
        // Set before change_to, whose guard refuses any state other than the forced one; a later
        // force thereby replaces an earlier one that is still pending.
        _forced = id;
        change_to(state.get());
        return;
    }
    if (debug)
        eng::print(eng::str("[SIMPLE STATE MACHINE] Couldnt find state '", id, "' (", states_text(), ")"));
}

// ---------------------------------------------------------------- changing

void SimpleStateMachine::change_to(State* state) {
    if (state == _current) {
        // Forcing the state already in force has nothing left to wait for: the next check is free again.
        if (_forced == state->id) _forced.clear();
        return;
    }
    // A check in every physics frame asks for the same state again while its steps are awaited;
    // without this return each request would take a new number and restart the change.
    if (state == _going) return;
    // Until a forced state has been entered, every other change is refused.
    if (!_forced.empty() && state->id != _forced) return;
    // Raising the number makes a waiting run_change stale. If change 4 waits and change 5 begins,
    // change 4 later finds 4 != 5 and returns; its awaited step is not stopped, only what would
    // follow it.
    const int call = ++_call_number;
    if (debug) {
        eng::print(eng::str("[SIMPLE STATE MACHINE] Changing state from ", text_of(_current), " (was going ",
                            text_of(_going), ") to ", text_of(state), " NEW CALL:", call, " [",
                            physics_frame(), "]"));
    }
    // The pending state may still be waiting for the old state's leave, so its own leave can run
    // although its enter has not begun.
    if (_going) {
        if (debug) {
            eng::print(eng::str("[SIMPLE STATE MACHINE] Canceled state '", _going->id, "' (", is_newest(call),
                                ")  call:", call, " [", physics_frame(), "]"));
        }
        // The pending state's leave is not waited for: the new change goes on at once.
        if (_going->leave_transition.is_valid()) eng::start(run_transition(_going->leave_transition));
    }
    // Written before the start because run_change clears it at its end; written afterwards, it
    // would block the frame callables for good if the coroutine ran through at once.
    _going = state;
    eng::start(run_change(state, call));
}

// A transition may be a coroutine of another object: awaited here, it also ends with the machine.
eng::Coro<> SimpleStateMachine::run_transition(Transition transition) {
    // The callable is a by-value parameter, so the coroutine holds its own copy until the leave
    // has finished.
    eng::Coro<> run = transition.call();
    co_await std::move(run);
}

eng::Coro<> SimpleStateMachine::run_change(State* state, int call) {
    State* leaving = _current;
    if (leaving && leaving->leave_transition.is_valid()) {
        if (debug) {
            eng::print(eng::str("[SIMPLE STATE MACHINE] Leaving state '", leaving->id, "' call:", call, " [",
                                physics_frame(), "]"));
        }
        // _current keeps pointing at the state being left during this wait, but its frame
        // callables are already silent because _going is set.
        co_await leaving->leave_transition.call();
        if (debug) {
            eng::print(eng::str("[SIMPLE STATE MACHINE] Left state '", leaving->id, "' (", is_newest(call),
                                ")  call:", call, " [", physics_frame(), "]"));
        }
        // A change cancelled here leaves _current as it was, so the newer change calls the same
        // leave transition again.
        if (!is_newest(call)) co_return;
    }
    // From here no state is in force: a change that cancels the entry finds nothing to leave in
    // run_change, and change_to has already started the leave of the half-entered state.
    _current = nullptr;
    if (state->transition.is_valid()) {
        if (debug) {
            eng::print(eng::str("[SIMPLE STATE MACHINE] Entering '", state->id, "'  call:", call, " [",
                                physics_frame(), "]"));
        }
        co_await state->transition.call();
        if (debug) {
            eng::print(eng::str("[SIMPLE STATE MACHINE] Entered state '", state->id, "' (", is_newest(call),
                                ")  call:", call, " [", physics_frame(), "]"));
        }
        // A cancelled entry must not touch _going or _forced, which now belong to the newer
        // change.
        if (!is_newest(call)) co_return;
    }
    // All fields are settled before the signals go out, so a handler that asks for another state
    // meets a finished change and is not refused by an old force.
    _current = state;
    _going = nullptr;
    // Lifting the force lets the next check follow the conditions again, which is how a one-off
    // state comes to an end.
    _forced.clear();
    state_change.emit(state->id);
    if (debug) {
        eng::print(eng::str("[SIMPLE STATE MACHINE] In state '", state->id, "'  call:", call, " [",
                            physics_frame(), "]"));
    }
    state_changed.emit();
}

// ---------------------------------------------------------------- frames

void SimpleStateMachine::_process(double delta) {
    if (_going || !_current) return;
    if (_current->state_process.is_valid()) _current->state_process.call(delta);
}

void SimpleStateMachine::_physics_process(double delta) {
    // Checked before the callable runs, so a state whose change has just begun gets no further
    // physics call.
    if (check_every_physics_frame) check_current_state();
    if (_going || !_current) return;
    if (_current->state_physics_process.is_valid()) _current->state_physics_process.call(delta);
}

// ---------------------------------------------------------------- logs

std::uint64_t SimpleStateMachine::physics_frame() const {
    // Only the debug texts use this; outside a tree they show frame 0.
    return get_tree() ? get_tree()->get_physics_frames() : 0;
}

std::string SimpleStateMachine::states_text() const {
    std::string text = "[";
    for (std::size_t i = 0; i < _states.size(); ++i) text += (i ? ", " : "") + _states[i]->to_string();
    return text + "]";
}
