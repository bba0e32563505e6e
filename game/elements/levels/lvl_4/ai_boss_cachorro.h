#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "game/systems/level/level.h"
#include "game/systems/qor3d.h"

class Boss_Cachorro_Disco;
class Boss_Cachorro_Item_Distributor;
class Boss_Cachorro_Vevivu_Sidekick;
class Boss_Shooter;
class ConstantRotation;
class Enemy_LaserArea;
class Graphic_Boss_Cachorro;
class Health;
class ScreenAttackPreview;
class SimpleStateMachine;
class ZkEvent3DLoop;
namespace eng {
class AnimationPlayer;
class Area3D;
class SoundEmitter3D;
class VisibleOnScreenNotifier3D;
}  // namespace eng

/// The dog, the mini boss of the last story level. It sits behind a round plate that fingers turn; it
/// sucks in whatever is turned in front of its mouth and eats it, each bite costing it a sixth of its
/// health. Meanwhile it charges a screen attack that ends in a ball thrown at the camera (one health
/// point); eating interrupts the charge. Each time the plate has been cleared a new step begins: a short
/// flash, a handful of buttons falls onto the plate, the charge starts again longer, and its shooters and
/// lasers fire harder. `cmd_boss` is the whole fight; the level shows the bar and keeps the timer running.
///
/// Its states, first holding wins, re-checked every physics frame: "dead", "sucking" (an item is pulled or
/// the bite's shrink runs), "attack" (a charge exists: only this state advances it), "eating" (forced by
/// a bite, holding every other state back until its entry ends) and "idle". While K is held the dog takes
/// a non-scoring hit of 20 every physics frame.
class Boss_Cachorro : public eng::Clones<Boss_Cachorro, QOR3D> {
public:
    /// The dog's scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_4/ai_boss_cachorro";

    // Parts, found by path when the dog is made.
    eng::Weak<eng::Node3D> body;
    eng::Weak<Health> health;
    eng::Weak<ScreenAttackPreview> preview;
    eng::Weak<Graphic_Boss_Cachorro> graphic;
    eng::Weak<eng::VisibleOnScreenNotifier3D> explosion_aabb;
    eng::Weak<Boss_Cachorro_Disco> disco;
    eng::Weak<Boss_Cachorro_Item_Distributor> plate;
    eng::Weak<eng::AnimationPlayer> animation_player;
    eng::Weak<SimpleStateMachine> state_machine;
    eng::Weak<Boss_Shooter> shooter_center;
    eng::Weak<Boss_Shooter> shooter_secondary;

    // Settings.
    float suck_acceleration = 10.0f;
    float suck_max_velocity = 8.0f;
    int foods_to_kill = 6;
    eng::Weak<eng::Node3D> first_food;
    double base_duration_screen_attack = 13.0;
    double duration_extra_time_per_step = 1.0;
    double sequence_screen_attack_mult = 0.75;
    eng::Weak<eng::SoundEmitter3D> sfx_appear;
    eng::Weak<eng::SoundEmitter3D> sfx_death;
    eng::Weak<eng::SoundEmitter3D> sfx_eat;
    eng::Weak<eng::SoundEmitter3D> sfx_attack;
    eng::Weak<ZkEvent3DLoop> sfx_suck;
    eng::Weak<ZkEvent3DLoop> sfx_warning;
    std::vector<eng::Weak<Enemy_LaserArea>> lasers;
    eng::Weak<ConstantRotation> lasers_rotation;

    // The fight's state.
    int step = 0;
    eng::Weak<eng::Node3D> sucked;
    float suck_velocity = 0.0f;
    /// Where the plate's items lie (the first food's parent).
    eng::Weak<eng::Node3D> food_parent;
    /// Keeps its place on screen while the camera advances.
    bool follow_camera = false;

    /// The step loop may advance.
    eng::Signal<> eaten_food;

    Boss_Cachorro() = default;
    /// A copy has the scene's settings and none of the fight's state.
    Boss_Cachorro(const Boss_Cachorro& other);

    /// Shows Vevivu, plays "start_boss" and posts the appear sound.
    void boss_into_screen();
    /// The whole fight.
    Level::CmdRef cmd_boss();

    void start_boss();
    void eat(eng::Node3D* food);
    eng::Coro<> do_next_step();
    void start_threat(double time_out);
    void stop_threat();
    bool is_threatening() const { return _is_threatening; }
    void start_screen_attack(double time_out);
    bool interrupt_screen_attack();
    eng::Coro<> continue_threat(double time, double time_out);
    void block_screen_attack_forever();
    void set_shooting_intensity(int n);
    void stop_shooting();
    eng::Coro<> end_boss();
    void finish_boss();

    /// The charge the next step starts with.
    double step_charge() const;
    /// The last charge time used.
    double get_last_charge() const { return _last_charge; }
    /// The screen attack's tween, or null.
    eng::Tween* get_screen_attack() const { return _screen_attack.get(); }
    /// The item on the plate that holds `node`, or null.
    eng::Node3D* plate_item_of(eng::Node* node) const;

    // Connected in the scene.
    void _on_food_area_area_entered(eng::Area3D* area);
    void _on_food_area_area_exited(eng::Area3D* area);
    void _on_food_receive_area_area_entered(eng::Area3D* area);
    void _on_item_distributor_item_fell(eng::Node3D* item);
    void _on_visible_on_screen_notifier_3d_screen_exited();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    Boss_Cachorro_Vevivu_Sidekick* vevivu() const;
    bool is_alive() const;
    bool is_eat_shrinking() const;
    int items_on_plate() const;
    void report_missing_parts() const;
    void register_states();
    void post(const eng::Weak<eng::SoundEmitter3D>& sound) const;
    void on_item_destroyed();
    eng::Coro<> check_plate_emptied();
    void pull(double delta);
    void advance_screen_attack(double delta);
    void fire_laser(int k);
    eng::Coro<> vevivu_eats();

    eng::Coro<> enter_dead();
    eng::Coro<> enter_sucking();
    eng::Coro<> leave_sucking();
    eng::Coro<> enter_attack();
    eng::Coro<> leave_attack();
    eng::Coro<> enter_eating();
    eng::Coro<> leave_eating();
    eng::Coro<> enter_idle();

    std::unique_ptr<eng::Node> _first_food_out;
    std::shared_ptr<eng::Tween> _screen_attack;
    double _pending_next_attack = -1.0;
    double _last_charge = 5.0;
    bool _is_threatening = false;
    bool _screen_attack_blocked = false;
    std::shared_ptr<eng::Tween> _eat_shrink;
    std::shared_ptr<eng::Tween> _shoot_primary;
    std::shared_ptr<eng::Tween> _shoot_secondary;
    int _suck_entry = 0;
    bool _vevivu_eating = false;
};
