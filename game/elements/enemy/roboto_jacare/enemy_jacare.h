#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/physics/character_body_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/general_ai/ai_walk_and_do.h"

class Graphic_Jacare;
class ScreenAttackPreview;

/// The alligator catapult ("jacare"): it rolls in once, stops, charges a throw while its lamps light and
/// the screen aim closes on the camera, and throws a screen projectile from its left or right arm. Hurt
/// by `shoot_damage_tolerance` before the charge has run out, it throws nothing. After its one attempt
/// it spits its leftover enemies and blows itself up. Only one catapult throws at a time (the shared
/// shooting mark, held from the end of the charge until the projectile is out); a named token may limit
/// how many charge at once. The throw waits for the before-throw effect at most 3 s.
///
/// Parts: "%Body" (the moving body, with "Health"), "%Graphic" and "Body/ScreenAttackPreview".
class Enemy_Jacare : public eng::Clones<Enemy_Jacare, AI_WalkAndDo> {
public:
    /// The catapult scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/roboto_jacare/enemy_jacare";

    /// The arm a throw comes from.
    enum class ShootDirection { Left, Right };

    std::shared_ptr<eng::PackedScene> projectile;        ///< what is thrown (a screen projectile)
    std::shared_ptr<eng::PackedScene> vfx_die;           ///< effect at the body when it dies or blows up
    std::shared_ptr<eng::PackedScene> vfx_before_shoot;  ///< effect played at the body before the throw
    double shoot_time = 2.0;                             ///< seconds of the charge
    std::string use_token;                               ///< token of the charging catapults; "" for none
    int token_amount = 0;                                ///< other holders the token tolerates
    float shoot_damage_tolerance = 1.0f;                 ///< damage taken that cancels the charge
    double time_pre = 1.0;                               ///< pause after the walk, before the charge
    eng::Weak<eng::VisibleOnScreenNotifier3D> leftover_enemy_only_if_in_screen;  ///< leftovers need it seen
    std::shared_ptr<eng::PackedScene> leftover_enemy_scene;                      ///< the leftover enemy
    int leftover_enemy_amount = 0;                                               ///< leftover spawn steps
    double left_over_enemy_first_delay = 2.0;   ///< seconds from the attempt's end to the first leftover
    double left_over_enemy_delay = 1.0;         ///< seconds between leftovers, and the final wait's unit
    bool leftover_enemy_identity_basis = true;  ///< leftovers stand in the world's axes

    /// Catapults holding the shooting mark.
    static int someone_is_shooting;

    /// The attempt has ended, thrown or not.
    eng::Signal<> tried_shooting;
    /// A leftover enemy was made: it and its step number.
    eng::Signal<eng::Node3D*, int> created_leftover_enemy;

    // See AI_WalkAndDo::get_body
    eng::Node3D* get_body() override;
    // See AI_WalkAndDo::destroy
    void destroy() override;
    /// Starts a throw attempt from the arm on side `dir`.
    void shoot(ShootDirection dir);
    /// Ends the attempt without a throw: every lamp goes out and the aim shows its interruption.
    void interrupt_shoot();
    /// The damage taken since it appeared reaches the tolerance.
    bool should_interrupt();
    /// The charge is running.
    bool is_shooting() const { return _charge && _charge->is_running(); }
    /// Takes or gives back the shooting mark; false when nothing changed.
    bool set_marked_shooting(bool shooting);
    /// Left when the forward direction turns positively about up from the direction to the camera.
    static ShootDirection get_direction(eng::Vector3 pos, eng::Vector3 front, eng::Vector3 camera_pos);
    /// A leftover at `where` (nothing while its notifier is off screen), with a spit squash.
    void spawn_leftover_enemy(eng::Node3D* where, int index);
    bool has_mark() const { return _marked; }
    int get_leftovers_done() const { return _leftovers_done; }
    Graphic_Jacare* get_graphic() const;
    ScreenAttackPreview* get_preview() const;

    void on_health_dead();
    void on_health_hit();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See AI_Base::ai_physics_process
    void ai_physics_process(double delta) override;
    // See AI_WalkAndDo::ai_before_walk
    void ai_before_walk() override;
    // See AI_WalkAndDo::ai_after_walk
    void ai_after_walk() override;

private:
    eng::Coro<> attack_cycle();
    eng::Coro<> throw_projectile();
    void set_charge(float value);
    void end_attempt();

    ShootDirection _side = ShootDirection::Right;
    bool _marked = false;
    bool _attempting = false;
    std::shared_ptr<eng::Tween> _charge;
    std::shared_ptr<eng::Tween> _squash;
    int _leftovers_done = 0;
};
