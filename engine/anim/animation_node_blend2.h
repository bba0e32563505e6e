#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_node.h"

namespace eng {

/// Mixes two inputs by the parameter "parameters/NAME/blend_amount" (0: the first alone, 1: the second
/// alone, clamped). Both inputs advance whatever their weight, so they stay in step.
class AnimationNodeBlend2 final : public AnimationNode {
public:
    /// A blend called `name` of `a` and `b`.
    AnimationNodeBlend2(std::string name, std::unique_ptr<AnimationNode> a, std::unique_ptr<AnimationNode> b);
    /// A deep copy.
    AnimationNodeBlend2(const AnimationNodeBlend2& other);

    /// The path of the amount parameter.
    const std::string& get_amount_path() const { return _amount_path; }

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
    std::string _amount_path;
    std::unique_ptr<AnimationNode> _a;
    std::unique_ptr<AnimationNode> _b;
    double _amount = 0;
};

}  // namespace eng
