#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node.h"

/// A box in a level scene that holds a batch of enemies or props back until it first comes onto the screen,
/// then releases them all at once. Its box is its extent; its depth (the box's Z size) is what the wave
/// strip lays end to end.
///
/// From readiness it holds its children out of the tree: it owns them while it holds them, so a wave
/// freed before it came on screen frees them with it. The first entry onto the screen puts them back as its
/// children where they were and emits `wave_started`; a wave starts once.
class LevelWave : public eng::Clones<LevelWave, eng::VisibleOnScreenNotifier3D> {
public:
    /// One held node with the local position it had when it was taken out.
    struct HeldNode {
        std::unique_ptr<eng::Node> node;
        eng::Vector3 local_position;
    };

    LevelWave() = default;
    /// Copies the settings, not the held nodes.
    LevelWave(const LevelWave& other) = default;

    // WAVE: Will find these things automatically
    std::string default_group_name;  ///< the group wave groups take when told to use the wave's

    /// The held nodes were put back.
    eng::Signal<> wave_started;

    /// Places the wave so that its origin lies half its depth ahead of `pos`, and logs where it stands three
    /// frames later.
    void position_self(eng::Vector3 pos);
    /// The box size.
    eng::Vector3 get_distance() const { return get_aabb().size; }
    /// Puts the held nodes back and emits `wave_started`, the first time only.
    void start_wave();
    /// The nodes held now, in child order.
    const std::vector<HeldNode>& get_wave() const { return _run->wave; }
    /// Whether the wave has started.
    bool is_started() const { return _run->started; }

protected:
    // See Node::_ready
    void _ready() override;
    // See VisibleOnScreenNotifier3D::_on_screen_changed
    void _on_screen_changed(bool on_screen) override;

private:
    eng::Coro<> report_position_later(eng::Vector3 target);

    struct Run {
        std::vector<HeldNode> wave;
        bool started = false;
    };
    eng::RunState<Run> _run;
};
