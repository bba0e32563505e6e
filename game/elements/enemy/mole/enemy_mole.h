#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// The mole ("toupeira"): a robot in a hole. Once on screen it pops up, pauses, fires a stream of basic
/// shots at the closest finger, stays up a while and ducks down again, cycle after cycle, while it is on
/// screen and alive. Down, it cannot be hit. A finger pressing it sends it down until the finger lets go.
/// At most two moles shoot at once (the token "mole"). Dead, it drops its spawn area's default spawn. It is
/// freed after 1 s off screen in all.
///
/// One cycle loop runs per mole: coming on screen again starts a new loop that ends the old one, and
/// death ends it. Parts: "AnimationTree" (conditions "opened"/"closed" and "shooting"/"not_shooting"),
/// "Area" (its body, whose collision layer it keeps) with "Health", "Graphic", "%InstantiatePlace",
/// "SpawnArea", "VisibleOnScreenNotifier3D", "EnemyPosition" and "Pressable".
class Enemy_Mole : public eng::Clones<Enemy_Mole, eng::Node3D> {
public:
    /// The mole scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/mole/enemy_mole";
    /// The token the shooting moles share.
    static constexpr const char* MOLE_TOKEN = "mole";

    double random_first_time_down_min = 0.15;  ///< shortest first wait, seconds
    double random_first_time_down_max = 2.0;   ///< longest first wait
    double time_down = 2.5;                    ///< down at the end of a cycle and after a press
    double time_pre_shooting = 0.25;           ///< up before asking to shoot
    double time_shooting = 1.25;               ///< of shooting
    double time_post_shooting = 2.5;           ///< up after shooting
    double shot_interval = 0.15;               ///< between shots
    std::shared_ptr<eng::PackedScene> proj;    ///< the shot

    /// Pops up or ducks: a squash, and hittable only while up.
    void set_active(bool active);
    /// Starts or stops aiming and firing.
    void set_shooting(bool shooting);
    /// The flat direction from the closest finger to the muzzle; (0, 0, −1) with no finger.
    eng::Vector3 get_wanted_shoot_direction() const;
    /// One shot from the muzzle along the aim.
    void shoot(double extra_delta);
    /// The cycle loop (one per mole: a new one ends the old).
    eng::Coro<> routine();

    bool is_active() const { return _active; }
    bool is_shooting() const { return !_aim.is_zero_approx(); }
    bool is_dead() const { return _dead; }
    bool is_on_screen() const { return _on_screen; }
    /// Cycle loops running now.
    int get_running_loops() const { return _running_loops; }

    void on_screen_entered();
    void on_screen_exited() { _on_screen = false; }
    void on_pressed();
    void on_released() { _pressed = false; }
    void on_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    eng::Coro<> cycles(std::uint64_t loop);
    bool current(std::uint64_t loop) const;
    bool health_alive() const;
    void set_tree_condition(const char* on, const char* off, bool value);

    double _off_screen = 0.0;
    eng::Vector3 _aim;
    double _to_shot = 0.0;
    bool _dead = false;
    std::uint32_t _layer = 0;
    bool _pressed = false;
    bool _active = false;
    bool _on_screen = false;
    std::uint64_t _loop = 0;
    int _running_loops = 0;
};
