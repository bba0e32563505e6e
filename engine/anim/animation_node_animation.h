#pragma once

#include <string>

#include "engine/anim/animation_node.h"

namespace eng {

/// Plays one animation of the tree's library forward at normal speed.
class AnimationNodeAnimation final : public AnimationNode {
public:
    /// Plays the animation called `animation`.
    explicit AnimationNodeAnimation(std::string animation) : _animation(std::move(animation)) {}

    /// The animation's name.
    const std::string& get_animation() const { return _animation; }
    /// Seconds into the animation.
    double get_time() const { return _time; }

    // See AnimationNode::clone
    std::unique_ptr<AnimationNode> clone() const override;
    // See AnimationNode::restart
    void restart() override;
    // See AnimationNode::process
    void process(AnimationTree& tree, double delta, double weight) override;
    // See AnimationNode::is_at_end
    bool is_at_end() const override { return _at_end; }

private:
    std::string _animation;
    double _time = 0;
    bool _at_end = false;
    bool _ended = false;
    bool _started = false;
};

}  // namespace eng
