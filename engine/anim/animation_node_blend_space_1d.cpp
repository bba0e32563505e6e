/*
 * Spreads a weight over inputs kept sorted by position. `add_blend_point` keeps that order, and
 * the search in `process` relies on it. `process` finds the pair around the parameter, gives both
 * their shares and stores the index of the heavier one in `_dominant`, which `is_at_end` reads
 * later.
 */
#include "engine/anim/animation_node_blend_space_1d.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/animation_tree.h"

namespace eng {

AnimationNodeBlendSpace1D::AnimationNodeBlendSpace1D(std::string name)
    : _position_path(name.empty() ? "parameters/blend_position" : "parameters/" + name + "/blend_position") {}

AnimationNodeBlendSpace1D::AnimationNodeBlendSpace1D(const AnimationNodeBlendSpace1D& other)
    : AnimationNode(other), _position_path(other._position_path), _dominant(other._dominant) {
    for (const Point& p : other._points) _points.push_back({p.position, p.node->clone()});
}

AnimationNodeBlendSpace1D& AnimationNodeBlendSpace1D::add_blend_point(std::unique_ptr<AnimationNode> node,
                                                                      double position) {
    assert(node && "a blend point needs a node");
    // Inserts after points at the same position, so equal positions keep the order they were added
    // in.
    auto it = std::upper_bound(_points.begin(), _points.end(), position,
                               [](double p, const Point& point) { return p < point.position; });
    _points.insert(it, Point{position, std::move(node)});
    return *this;
}

std::unique_ptr<AnimationNode> AnimationNodeBlendSpace1D::clone() const {
    return std::make_unique<AnimationNodeBlendSpace1D>(*this);
}

void AnimationNodeBlendSpace1D::restart() {
    for (Point& p : _points) p.node->restart();
}

void AnimationNodeBlendSpace1D::process(AnimationTree& tree, double delta, double weight) {
    if (_points.empty()) return;
    const double at = tree.get_float_parameter(_position_path);
    // The input after `at` and its share; the one before gets the rest.
    std::size_t hi = 0;
    double share = 1;
    if (at <= _points.front().position) {
        hi = 0;
    } else if (at >= _points.back().position) {
        hi = _points.size() - 1;
    } else {
        while (_points[hi].position < at) ++hi;
        // Here `at` lies strictly between the end points, so the search has passed the first point
        // and `hi` is at least 1. The point before lies below `at`, so the divisor is above zero
        // even when points share a position. With points at 0 and 2, `at` 0.5 gives the upper one
        // a share of 0.25.
        const double lo_pos = _points[hi - 1].position;
        share = (at - lo_pos) / (_points[hi].position - lo_pos);
    }
    // An even split counts for the upper point.
    _dominant = share >= 0.5 || hi == 0 ? hi : hi - 1;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        double w = 0;
        if (i == hi) w = share;
        if (hi > 0 && i == hi - 1) w = 1 - share;
        _points[i].node->process(tree, delta, weight * w);
    }
}

bool AnimationNodeBlendSpace1D::is_at_end() const {
    return !_points.empty() && _points[_dominant].node->is_at_end();
}

void AnimationNodeBlendSpace1D::collect_parameters(std::vector<std::string>& paths) const {
    paths.push_back(_position_path);
    for (const Point& p : _points) p.node->collect_parameters(paths);
}

}  // namespace eng
