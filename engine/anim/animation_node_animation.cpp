/*
 * Moves one animation's playhead each step, tells the tree once per run that it started and that
 * it finished, and adds its pose at the given weight.
 */
#include "engine/anim/animation_node_animation.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_tree.h"

namespace eng {

std::unique_ptr<AnimationNode> AnimationNodeAnimation::clone() const {
    return std::make_unique<AnimationNodeAnimation>(*this);
}

void AnimationNodeAnimation::restart() {
    _time = 0;
    _at_end = false;
    _ended = false;
    _started = false;
}

void AnimationNodeAnimation::process(AnimationTree& tree, double delta, double weight) {
    const Animation* animation = tree.find_animation(_animation);
    if (!animation) return;
    if (weight > 0 && !_started) {
        _started = true;
        tree.queue_started(_animation);
    }
    const auto end = tree.move_playhead(*animation, _time, delta, weight > 0 && !_ended);
    // Once ended, the node keeps reporting the end until `restart`, so a transition that waits for
    // it can still be taken steps later.
    _at_end = end != AnimationMixer::PlayheadEnd::None || _ended;
    if (end == AnimationMixer::PlayheadEnd::Ended && !_ended) {
        _ended = true;
        tree.queue_finished(_animation);
    }
    tree.blend_animation(*animation, _time, weight);
}

}  // namespace eng
