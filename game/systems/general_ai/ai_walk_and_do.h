#pragma once

#include <cstdint>

#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/systems/general_ai/ai_base.h"
#include "game/systems/level/level_walker.h"

/// The enemy that walks once and then acts once. From its first physics frame it covers `distanceMax`,
/// at a constant velocity with a boost at the start or in a series of tweened jumps, hitting whatever its
/// body touches on the way; then it stops, waits for the screen and a random delay when asked, and calls
/// `ai_after_walk`. Subclasses drive the walk by calling `ai_physics_walk_and_do` from their physics hook.
///
/// The rest between jumps and the screen gate are timers that run on while the game is paused; the
/// self-kill after a contact stops with the game. The act runs once per walk, however often `stop` is
/// called.
class AI_WalkAndDo : public eng::Clones<AI_WalkAndDo, AI_Base>, public LevelWalker {
public:
    float distanceMax = 0.0f;                        ///< world units still to cover
    float damage_on_collision = 1.0f;                ///< damage dealt to what the body touches
    bool kill_self_on_collision = false;             ///< kill the walker's own health after a contact
    float await_to_kill_self_on_collision = 0.1f;    ///< seconds between that contact and the self-kill
    bool walkAndStop = false;                        ///< stop and act when the distance is used up
    bool absoluteVelocity = false;                   ///< velocities and jumps in world axes, not its own
    bool invertedPosition = false;                   ///< start `distanceMax` behind the placed position
    eng::Vector3 spawn_direction{0.0f, 0.0f, 1.0f};  ///< read by subclasses that send what they spawn
    bool debug = false;                              ///< console tracing
    bool debug_every_frame = false;                  ///< also every constant step
    eng::Weak<eng::VisibleOnScreenNotifier3D> needs_screen_to_start;  ///< the act waits for the screen
    float time_after_screen_to_start_min = 0.0f;  ///< least random delay before the act, seconds
    float time_after_screen_to_start_max = 0.0f;  ///< largest random delay before the act, seconds

    // Constant walking (`walkVelocity` comes from LevelWalker)
    eng::Vector3 walkVelocityAdd;       ///< added to `walkVelocity` every second
    float accelerationBegin = 4.25f;    ///< boost at the start, units per second along the walk
    float accelerationEnd = 0.0f;       ///< boost at the end
    float accelerationDuration = 2.5f;  ///< seconds from the start boost to the end boost
    eng::Ease accelerationEase = eng::Ease::Out;
    eng::Trans accelerationTrans = eng::Trans::Quad;

    // Tween walking
    bool useTweenJumpInstead = false;                  ///< walk in jumps
    eng::Vector3 tweenJumpDistance{0.0f, 0.0f, 5.0f};  ///< one full jump
    float tweenJumpHeight = 0.0f;                      ///< height of the jump arc; 0 = no arc
    float tweenJumpDuration = 1.0f;                    ///< seconds of a full jump
    float tween_jump_duration_add_per_jump = 0.0f;     ///< added to the jump duration after every jump
    bool tweenJumpAwaitConfirm = false;                ///< wait for `set_ready_to_do_another_tween`
    eng::Ease tweenJumpEase = eng::Ease::Out;
    eng::Trans tweenJumpTrans = eng::Trans::Quad;
    float tweenWaitTimeBetween = 1.0f;  ///< seconds of rest after each jump

    // Run-time state
    bool stopped = false;                     ///< halted; set by hand it stops the walk without the act
    bool paralized = false;                   ///< a contact has doomed it
    bool alreadyWalked = false;               ///< the walk has begun
    float tween_jump_duration_now = 0.0f;     ///< the current jump duration
    float time_after_screen_to_start = 0.0f;  ///< the delay drawn at the last stop

    /// One physics step of the walk for `body` (the walker itself or its moving body): moves it and hits
    /// what it touches. True when stopped or not a walk-and-stop walker; false otherwise and without a
    /// body in the tree (with an error).
    bool ai_physics_walk_and_do(eng::Node3D* body, double delta);
    /// Ends the walk at once and, after the screen gate, acts.
    void stop();
    /// Lets the next jump go, when jumps wait for confirmation.
    void set_ready_to_do_another_tween() { _confirmed = true; }
    /// Seconds since the screen notifier last reported entering the screen.
    double time_since_entered_screen() const;

    /// The body the walk moves: the walker itself.
    virtual eng::Node3D* get_body() { return this; }
    /// Frees the walker at the end of the frame.
    virtual void vanish() { queue_free(); }
    /// Nothing here; subclasses end their way.
    virtual void destroy() {}

    /// The boost now, units per second.
    float get_boost() const { return _boost; }

protected:
    /// The body touched `collider`: hits it and, when asked, dooms the walker.
    virtual void ai_physics_on_collision(eng::Node3D* collider);
    // See AI_Base::ai_start; overrides call it.
    void ai_start() override;
    /// The act, once the walk is over.
    virtual void ai_after_walk() {}
    /// A walk begins.
    virtual void ai_before_walk() {}
    /// A jump begins.
    virtual void ai_when_jump() {}
    /// A jump ended.
    virtual void ai_after_jump() {}

private:
    void start_walk(eng::Node3D* body);
    eng::Vector3 constant_step(const eng::Node3D& body, double delta);
    eng::Coro<> jump_loop(eng::Weak<eng::Node3D> body);
    eng::Coro<> gate_and_act();
    eng::Coro<> kill_self_later(eng::Weak<eng::Node3D> collider);
    void trace(const std::string& line) const;

    float _boost = 0.0f;
    eng::Vector3 _jump_target;
    float _arc = 0.0f;
    bool _confirmed = true;
    bool _acting = false;  // the act of this walk has been asked for
    std::int64_t _screen_entered_msec = 0;
};
