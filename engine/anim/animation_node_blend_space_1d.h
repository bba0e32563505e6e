#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_node.h"

namespace eng {

/// Inputs placed on a line; the parameter "parameters/NAME/blend_position" weighs the two inputs around
/// it linearly (the nearest end input alone beyond the ends). Every input advances, so they stay in step.
class AnimationNodeBlendSpace1D final : public AnimationNode {
public:
    /// A blend space called `name`, without points yet; the tree's root has no name and its parameter is
    /// "parameters/blend_position".
    explicit AnimationNodeBlendSpace1D(std::string name);
    /// A deep copy.
    AnimationNodeBlendSpace1D(const AnimationNodeBlendSpace1D& other);

    /// Places `node` at `position` on the line.
    AnimationNodeBlendSpace1D& add_blend_point(std::unique_ptr<AnimationNode> node, double position);
    /// Number of points.
    int get_blend_point_count() const { return static_cast<int>(_points.size()); }
    /// The path of the position parameter.
    const std::string& get_position_path() const { return _position_path; }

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
    struct Point {
        double position;
        std::unique_ptr<AnimationNode> node;
    };

    std::string _position_path;
    std::vector<Point> _points;
    std::size_t _dominant = 0;
};

}  // namespace eng
