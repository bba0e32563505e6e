#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/tree_service.h"

namespace eng {

class SceneTree;

/// Steps a tree's tweens after the nodes' processing (or after each physics step), in creation order, and
/// lets go of those that finished, were killed, or lost their bound node.
class TweenService : public TreeService {
public:
    /// The service of `tree`.
    explicit TweenService(SceneTree& tree) : _tree(tree) {}

    /// Starts stepping `tween` (`create_tween` does this).
    void add(std::shared_ptr<Tween> tween);
    /// Tells the service that a tween it holds steps with physics from now on (`set_process_mode` does this).
    void note_physics_tween() {
        _physics_tweens = true;
        _physics_noted = true;
    }
    /// Number of tweens held (running, paused or stopped).
    std::size_t get_tween_count() const { return _tweens.size(); }

    // See TreeService::physics_step
    void physics_step(double step) override;
    // See TreeService::process
    void process(double delta, double real_delta) override;

private:
    void run(Tween::ProcessMode mode, double delta, double real_delta);

    SceneTree& _tree;
    std::vector<std::shared_ptr<Tween>> _tweens;
    int _runs = 0;           ///< runs on the stack
    bool _any_gone = false;  ///< a run met a tween to let go of
    // Whether a physics step may find a tween to step; each process run that is alone on the stack looks
    // again, noting the physics tweens it meets and those that switch to physics while it runs.
    bool _physics_tweens = false;
    bool _physics_noted = false;
};

}  // namespace eng
