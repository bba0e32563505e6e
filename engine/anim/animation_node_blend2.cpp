/*
 * Splits the weight it is given between two owned inputs, so that their shares add up to that
 * weight again. `process` stores the clamped amount, and `is_at_end` reads it later to choose
 * which input answers.
 */
#include "engine/anim/animation_node_blend2.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/animation_tree.h"

namespace eng {

AnimationNodeBlend2::AnimationNodeBlend2(std::string name, std::unique_ptr<AnimationNode> a,
                                         std::unique_ptr<AnimationNode> b)
    : _amount_path("parameters/" + name + "/blend_amount"), _a(std::move(a)), _b(std::move(b)) {
    assert(_a && _b && "a blend needs two inputs");
}

// The inputs have unique owners, so a copy has to clone them, and each copy then keeps its own
// playback times.
AnimationNodeBlend2::AnimationNodeBlend2(const AnimationNodeBlend2& other)
    : AnimationNode(other),
      _amount_path(other._amount_path),
      _a(other._a->clone()),
      _b(other._b->clone()),
      _amount(other._amount) {}

std::unique_ptr<AnimationNode> AnimationNodeBlend2::clone() const {
    return std::make_unique<AnimationNodeBlend2>(*this);
}

void AnimationNodeBlend2::restart() {
    _a->restart();
    _b->restart();
}

void AnimationNodeBlend2::process(AnimationTree& tree, double delta, double weight) {
    _amount = std::clamp(tree.get_float_parameter(_amount_path), 0.0, 1.0);
    // With weight 0.8 and amount 0.25 the inputs get 0.6 and 0.2.
    _a->process(tree, delta, weight * (1 - _amount));
    _b->process(tree, delta, weight * _amount);
}

bool AnimationNodeBlend2::is_at_end() const {
    // At exactly 0.5 the second input answers.
    return _amount < 0.5 ? _a->is_at_end() : _b->is_at_end();
}

void AnimationNodeBlend2::collect_parameters(std::vector<std::string>& paths) const {
    paths.push_back(_amount_path);
    _a->collect_parameters(paths);
    _b->collect_parameters(paths);
}

}  // namespace eng
