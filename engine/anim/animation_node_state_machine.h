#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_node.h"

namespace eng {

/// A move from one state to another: when its condition holds ("parameters/conditions/NAME"; none means
/// always) and, with `at_end`, once the current state's animation reached its end. The new state starts
/// from its beginning and fades in over `xfade_time` seconds.
struct AnimationTransition {
    std::string from;       ///< State left.
    std::string to;         ///< State entered.
    std::string condition;  ///< Condition that must hold, or "" for none.
    bool at_end = false;    ///< Waits for the end of the current state's animation.
    double xfade_time = 0;  ///< Cross-fade in seconds.
};

/// Named states, each a graph node, of which one plays; transitions are checked in the order added at
/// every step before the state plays, and at most one is taken per step. It starts in the first state
/// added unless told otherwise.
class AnimationNodeStateMachine final : public AnimationNode {
public:
    AnimationNodeStateMachine() = default;
    /// A deep copy, current state included.
    AnimationNodeStateMachine(const AnimationNodeStateMachine& other);

    /// Adds a state called `name`.
    AnimationNodeStateMachine& add_state(std::string name, std::unique_ptr<AnimationNode> node);
    /// Adds a transition between two states added before.
    AnimationNodeStateMachine& add_transition(AnimationTransition transition);
    /// The state entered first (and after `restart`).
    void set_start_state(std::string_view name);
    /// The state playing ("" before the first step).
    const std::string& get_current_state() const;
    /// Whether a state is called `name`.
    bool has_state(std::string_view name) const { return find(name) >= 0; }

    // See AnimationNode::clone
    std::unique_ptr<AnimationNode> clone() const override;
    // See AnimationNode::restart
    void restart() override;
    // See AnimationNode::process
    void process(AnimationTree& tree, double delta, double weight) override;
    // See AnimationNode::is_at_end
    bool is_at_end() const override;
    // See AnimationNode::collect_parameters
    void collect_parameters(std::vector<std::string>& paths) const override;

private:
    struct State {
        std::string name;
        std::unique_ptr<AnimationNode> node;
    };
    struct Link {
        int from;
        int to;
        std::string condition;
        bool at_end;
        double xfade_time;
    };

    int find(std::string_view name) const;
    void enter(int state, double xfade_time);
    void take_transition(const AnimationTree& tree);

    std::vector<State> _states;
    std::vector<Link> _links;
    int _start = 0;
    int _current = -1;
    int _previous = -1;
    double _fade_left = 0;
    double _fade_total = 0;
};

}  // namespace eng
