/*
 * Runs one state at a time and, during a cross-fade, the state it left as well. `process` enters
 * the start state if none is current, lets `take_transition` switch states, then shares the weight
 * between the current and the previous state. States are referred to by their index in `_states`,
 * with -1 for none. `enter` is the one place that makes a state current, and it also restarts that
 * state's node.
 */
#include "engine/anim/animation_node_state_machine.h"

#include <cassert>

#include "engine/anim/animation_tree.h"
#include "engine/core/log.h"

namespace eng {

AnimationNodeStateMachine::AnimationNodeStateMachine(const AnimationNodeStateMachine& other)
    : AnimationNode(other),
      _links(other._links),
      _start(other._start),
      _current(other._current),
      _previous(other._previous),
      _fade_left(other._fade_left),
      _fade_total(other._fade_total) {
    for (const State& s : other._states) _states.push_back({s.name, s.node->clone()});
}

AnimationNodeStateMachine& AnimationNodeStateMachine::add_state(std::string name,
                                                                std::unique_ptr<AnimationNode> node) {
    assert(node && "a state needs a node");
    if (find(name) >= 0) {
        push_error(str("AnimationNodeStateMachine: a state '", name, "' exists already."));
        return *this;
    }
    // The check above keeps names unique, so `find` has at most one match.
    _states.push_back({std::move(name), std::move(node)});
    return *this;
}

AnimationNodeStateMachine& AnimationNodeStateMachine::add_transition(AnimationTransition transition) {
    const int from = find(transition.from);
    const int to = find(transition.to);
    if (from < 0 || to < 0) {
        push_error(str("AnimationNodeStateMachine: no state '", from < 0 ? transition.from : transition.to,
                       "' for a transition."));
        return *this;
    }
    // Stored indices stay valid because states are only appended, never removed or reordered.
    _links.push_back({from, to, std::move(transition.condition), transition.at_end, transition.xfade_time});
    return *this;
}

void AnimationNodeStateMachine::set_start_state(std::string_view name) {
    const int state = find(name);
    if (state < 0) {
        push_error(str("AnimationNodeStateMachine: no start state '", name, "'."));
        return;
    }
    _start = state;
}

const std::string& AnimationNodeStateMachine::get_current_state() const {
    static const std::string none;
    return _current < 0 ? none : _states[static_cast<std::size_t>(_current)].name;
}

std::unique_ptr<AnimationNode> AnimationNodeStateMachine::clone() const {
    return std::make_unique<AnimationNodeStateMachine>(*this);
}

void AnimationNodeStateMachine::restart() {
    // The nodes are left alone here: the next `process` enters the start state, and `enter`
    // restarts its node.
    _current = -1;
    _previous = -1;
}

int AnimationNodeStateMachine::find(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimationNodeStateMachine::enter(int state, double xfade_time) {
    // Only one outgoing state is kept, so one still fading from an earlier transition drops out at
    // once. `_previous` is set only with a positive time, which keeps `_fade_total` above zero
    // where `process` divides by it.
    _previous = xfade_time > 0 ? _current : -1;
    _fade_left = _fade_total = xfade_time;
    _current = state;
    _states[static_cast<std::size_t>(state)].node->restart();
}

void AnimationNodeStateMachine::take_transition(const AnimationTree& tree) {
    const AnimationNode& current = *_states[static_cast<std::size_t>(_current)].node;
    for (const Link& link : _links) {
        if (link.from != _current) continue;
        if (!link.condition.empty() && !tree.get_condition(link.condition)) continue;
        // The current state has not played yet in this step, so this is its answer from the step
        // before.
        if (link.at_end && !current.is_at_end()) continue;
        enter(link.to, link.xfade_time);
        return;
    }
}

void AnimationNodeStateMachine::process(AnimationTree& tree, double delta, double weight) {
    if (_states.empty()) return;
    if (_current < 0) enter(_start, 0);
    // This also runs right after the start state is entered, so an unconditional transition can
    // leave that state before it plays.
    take_transition(tree);
    if (_previous >= 0) {
        _fade_left -= delta;
        if (_fade_left <= 0) _previous = -1;
    }
    AnimationNode& current = *_states[static_cast<std::size_t>(_current)].node;
    if (_previous < 0) {
        current.process(tree, delta, weight);
        return;
    }
    // The step that starts a fade already counts: with a fade of 0.4 and a delta of 0.1, the old
    // state gets 0.75 and the new one 0.25.
    const double w = _fade_left / _fade_total;
    _states[static_cast<std::size_t>(_previous)].node->process(tree, delta, weight * w);
    current.process(tree, delta, weight * (1 - w));
}

bool AnimationNodeStateMachine::is_at_end() const {
    return _current >= 0 && _states[static_cast<std::size_t>(_current)].node->is_at_end();
}

void AnimationNodeStateMachine::collect_parameters(std::vector<std::string>& paths) const {
    for (const State& s : _states) s.node->collect_parameters(paths);
}

}  // namespace eng
