#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// The launcher of the green tap weapon: "Scale" grows with a spring, the listed shots leave it in pairs
/// that sway in mirror image, then it shrinks and frees itself, so every spawn of it is a fresh instance.
/// It keeps pace with the camera's forward travel.
class Player_Projectile_TapGreen : public eng::Clones<Player_Projectile_TapGreen, eng::Node3D> {
public:
    std::vector<std::shared_ptr<eng::PackedScene>> proj_to_instantiate;  ///< the shots it can fire
    eng::Weak<eng::Node3D> projectile_origin;    ///< where the shots start (the launcher when unset)
    double interval_between_projectiles = 0.25;  ///< seconds between pairs
    std::vector<std::uint8_t> projectiles;       ///< indices into `proj_to_instantiate`, in firing order
    std::vector<int> _projectiles;               ///< the indices still to fire, the next one last

    /// Fires the shots of two indices, the first swaying inverted.
    void shoot(int projectile1, int projectile2);
    /// Takes the next index off the stack (-1 when none is left).
    int next_projectile();
    /// Sets the phase of `node`'s direct child whose name holds "Wave", when it has one.
    static void make_inverted(eng::Node* node, bool inverted);
    /// Tweens "Scale" to a uniform `to` over 0.4 s.
    std::shared_ptr<eng::Tween> grow(float to, eng::Ease ease, eng::Trans trans);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> launch();
    eng::Node3D* spawn(int index, bool inverted);
};
