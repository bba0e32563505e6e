#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/run_state.h"
#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "game/systems/general_ai/game_element.h"

/// The slow, large enemy shot that moves in bursts: a first burst the way it was fired, then again and
/// again a turn (down the screen or toward the nearest finger), a pause and another burst. Each burst also
/// brings it back to its ideal height. While locked to a node it moves with that node, so a shot fired by
/// a moving shooter leaves with it; the lock drops after the first pause unless asked otherwise.
///
/// The shot comes from the pool. Its scene carries the damage component that hurts, a screen notifier
/// (leaving the screen hands the shot back) and the vanish area "VanishArea", which ends it from the first
/// pause on. Every pass of the turn-pause-burst loop takes at least one frame, so a shot configured with
/// no pause and empty bursts does not stall the frame.
class ProjEnemyBigFollower : public eng::Clones<ProjEnemyBigFollower, GameElement> {
public:
    /// The pooled big shot scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower";

    /// Where each turn points.
    enum class Direction {
        GoForward,  ///< the world's +Z, down the screen toward the player
        GoPlayer,   ///< toward the nearest finger
    };

    float firstBurstDistance = 0.0f;        ///< world units of the first burst
    float firstBurstDuration = 0.0f;        ///< seconds of the first burst
    float delay = 0.0f;                     ///< seconds of pause after each turn
    float distanceBurst = 0.0f;             ///< world units of every later burst
    float durationBurst = 0.0f;             ///< seconds of every later burst
    float idealHeight = 0.25f;              ///< world height each burst steers to
    eng::Trans trans = eng::Trans::Circ;    ///< curve of a burst, always eased out
    bool always_unlock_on_redirect = true;  ///< drop the lock after the first pause
    bool die_on_touch_anything = true;      ///< a body touching the vanish area ends the shot too
    Direction direction_style = Direction::GoForward;

    /// From now on the shot moves by `node`'s displacement every frame, measured from now. The direction
    /// and flag are kept with the lock; the whole displacement is applied.
    void lock_in_vector(eng::Node3D* node, eng::Vector3 direction, bool only_positive);
    /// Drops the lock.
    void unlock();
    /// Faces the shot's −Z along `direction` made flat (+Z when shorter than 0.1), world up as up.
    void redirect_to(eng::Vector3 direction);
    /// Hands the shot back to the pool.
    void vanish();
    /// Nothing: the big shot ends without an effect of its own.
    void explode() {}

    /// Whether the vanish area may end the shot now (from the end of the first pause on).
    bool can_die() const { return _life->can_die; }
    /// The node the shot is locked to, or null.
    eng::Node3D* get_lock() const { return _life->lock.get(); }

    /// An area met the vanish area.
    void on_area_entered(eng::Area3D* area);
    /// A body met the vanish area.
    void on_body_entered(eng::Node3D* body);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    struct Life {
        eng::Weak<eng::Node3D> lock;
        eng::Vector3 lock_direction;
        bool lock_only_positive = false;
        eng::Vector3 lock_last;
        eng::Vector3 burst;
        eng::Vector3 burst_last;
        bool can_die = false;
        std::uint64_t routine = 0;  // raised on every exit, so a routine of an earlier life stops
    };

    eng::Coro<> routine(std::uint64_t number);
    eng::Coro<> burst(float distance, float duration);
    void set_burst(eng::Vector3 value) { _life->burst = value; }
    eng::Vector3 turn_direction() const;
    bool current(std::uint64_t number) const { return _life->routine == number && is_valid(); }

    eng::RunState<Life> _life;
    static int _shot_count;
};
