#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// Picks one state out of a list by priority: the first state whose condition holds, else the last one.
/// Entering and leaving run awaitable callables, so a change takes time; a newer change cancels an older
/// one that still waits. A state can be forced by id; one reachable only by force is a one-off action
/// after which the machine follows its conditions again.
class SimpleStateMachine : public eng::Node {
public:
    /// Tells whether a state should be in force.
    using Condition = eng::Callable<bool()>;
    /// Runs when a state is entered or left; the change goes on once it has returned.
    using Transition = eng::Callable<eng::Coro<>()>;
    /// Runs every frame (or physics frame) with the frame time while a state is in force.
    using Process = eng::Callable<void(double)>;

    /// One state of the machine.
    struct State {
        /// The state's name, used by `do_state`.
        std::string id;
        /// The state should be in force while it returns true; missing or invalid counts as false.
        Condition condition;
        /// Run when the state is entered; the state is in force once it has returned.
        Transition transition;
        /// Run when the state is left.
        Transition leave_transition;
        /// Run every frame while the state is in force.
        Process state_process;
        /// Run every physics frame while the state is in force.
        Process state_physics_process;
        /// Its place in the order of insertion.
        int priority = 0;

        /// "<state:'id'>".
        std::string to_string() const;
    };

    /// Re-evaluate the conditions every physics frame (otherwise the owner calls `check_current_state`).
    bool check_every_physics_frame = false;
    /// Kept for the scenes that set it; nothing reads it.
    bool leave_from_going = true;
    /// Log every step of every change.
    bool debug = false;

    /// Emitted with a state's id when it has been entered.
    eng::Signal<std::string> state_change;
    /// Emitted at the end of every change that was not cancelled.
    eng::Signal<> state_changed;

    SimpleStateMachine() = default;
    SimpleStateMachine(const SimpleStateMachine&) = delete;

    /// Appends a state with every callable.
    void add_state(std::string id, Condition condition_bool, Transition transition_await,
                   Transition transition_leave_await, Process process = {}, Process process_physics = {});
    /// Appends a state without per-frame callables.
    void add_state_simplest(std::string id, Condition condition_bool, Transition transition_await,
                            Transition transition_leave_await = {});
    /// Appends a state with only a physics callable.
    void add_state_physics(std::string id, Condition condition_bool, Transition transition_await,
                           Transition transition_leave_await, Process process_physics = {});
    /// Appends a state whose condition is always false, so only `do_state` reaches it.
    void add_transition_state(std::string id, Transition transition, Transition leave = {});

    /// The state the conditions call for; the last state when none holds; null without states.
    State* get_current_state() const;
    /// Changes to the state the conditions call for when it is not the one in force.
    void check_current_state();
    /// Forces the first state with this id; an unknown id changes nothing.
    void do_state(const std::string& id);

    /// The states in order of insertion, which is the order of priority.
    const std::vector<std::unique_ptr<State>>& get_states() const { return _states; }
    /// The state in force, or null (none yet, or one is being entered).
    State* get_state_in_force() const { return _current; }
    /// The state being entered, or null.
    State* get_state_entering() const { return _going; }

protected:
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void append(std::string id, Condition condition, Transition enter, Transition leave, Process process,
                Process physics);
    void change_to(State* state);
    eng::Coro<> run_change(State* state, int call);
    eng::Coro<> run_transition(Transition transition);
    bool is_newest(int call) const { return call == _call_number; }
    std::uint64_t physics_frame() const;
    std::string states_text() const;

    std::vector<std::unique_ptr<State>> _states;
    State* _current = nullptr;
    State* _going = nullptr;
    int _call_number = 0;
    std::string _forced;
};
