#pragma once

#include <string>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

namespace eng {
class AnimationTree;
}  // namespace eng

/// The finisher of warning effects: it switches its animation tree's `is_on` on whenever the effect enters
/// the tree and off after `time_to_finish` seconds (0: never by time) or when the effect leaves the tree;
/// once a closing animation (one of `final_animations`) starts while it is off, it frees the effect a
/// second later. The tree reads the switch through its conditions "is_on" and "is_off".
class VFX_Warning : public eng::Clones<VFX_Warning, eng::Node3D> {
public:
    std::vector<std::string> final_animations;  ///< the closing animations
    double time_to_finish = 3.0;                ///< seconds before it switches off; 0: never by time

    /// Switches `is_on` off.
    void finish();
    /// Whether `is_on` is set.
    bool is_on() const { return _is_on; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    void set_on(bool on);
    void switch_on();
    eng::Coro<> finish_later(int life);
    eng::Coro<> free_later();
    void on_animation_started(const std::string& name);

    eng::Weak<eng::AnimationTree> _tree;
    bool _is_on = false;
    bool _freeing = false;
    int _life = 0;
};
