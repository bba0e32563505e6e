#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationTree;

/// A node of an animation tree's graph: an animation, a blend of inputs or a state machine. Each node keeps
/// its own playback state, so a copied tree plays on its own.
class AnimationNode {
public:
    virtual ~AnimationNode() = default;

    /// A deep copy, playback state included.
    virtual std::unique_ptr<AnimationNode> clone() const = 0;
    /// Starts again from the beginning (a state being entered).
    virtual void restart() = 0;
    /// Advances by `delta` seconds and adds its animations to the tree's blend with `weight`.
    virtual void process(AnimationTree& tree, double delta, double weight) = 0;
    /// Whether its animation (the one weighing most) reached its end in the last step: a one-shot's end,
    /// or a loop's wrap.
    virtual bool is_at_end() const = 0;
    /// Adds the parameter paths the node reads ("parameters/NAME/blend_amount") to `paths`.
    virtual void collect_parameters(std::vector<std::string>& /*paths*/) const {}
};

}  // namespace eng
