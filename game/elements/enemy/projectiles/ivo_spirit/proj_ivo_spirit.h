#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/core/callable.h"
#include "engine/core/signal.h"
#include "engine/render/mesh_instance_3d.h"
#include "game/systems/qor3d.h"

/// A ghost that leaves Ivo's coffin: it grows for a few seconds, flashes a warning shortly before it is
/// complete and then reports `created`; its boss either flies it into a switched-off robot or turns it
/// into a shot.
class Projectile_IvoSpirit : public eng::Clones<Projectile_IvoSpirit, QOR3D> {
public:
    /// The spirit scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/projectiles/ivo_spirit/proj_ivo_spirit";

    // Settings
    float create_time_min = 3.0f;
    float create_time_max = 6.0f;
    float warning_time = 0.65f;  ///< the warning starts this long before the spirit is complete
    float possession_time_min = 0.4f;
    float possession_time_max = 1.0f;
    std::shared_ptr<eng::SoundEvent> sfx_create;
    std::shared_ptr<eng::SoundEvent> sfx_warning;
    std::shared_ptr<eng::SoundEvent> sfx_heal;
    std::shared_ptr<eng::SoundEvent> sfx_attack;

    /// The warning has begun.
    eng::Signal<> warned;
    /// The spirit is complete.
    eng::Signal<> created;

    Projectile_IvoSpirit() = default;
    /// A copy has the settings; it finds its parts when it becomes ready.
    Projectile_IvoSpirit(const Projectile_IvoSpirit& other);

    float get_growth() const { return _growth; }
    /// Stores the growth fraction and scales "Graphic" to match.
    void set_growth(float fraction);
    /// The growth time drawn by the last `self_create`.
    double get_create_time() const { return _create_time; }

    /// Grows over a time drawn from the create range, warning near the end, then emits `created`.
    void self_create();
    /// The warning: its sound and `warned`, then the border's light fades from magenta over `time`.
    std::shared_ptr<eng::Tween> warning(double time);
    /// Flies into `something`, following it; calls `on_finish` on arrival if it still exists, then frees
    /// itself in any case.
    void tween_to_something(eng::Node3D* something, eng::Callable<void()> on_finish);
    void heal_feedback();
    /// The attack sound, on `where` or on "Graphic" without it.
    void attack_feedback(eng::Node3D* where = nullptr);

protected:
    // See Node::_ready
    void _ready() override;

private:
    void post(const std::shared_ptr<eng::SoundEvent>& sound, eng::Node* on) const;

    eng::Weak<eng::Node3D> _graphic;
    eng::Weak<eng::MeshInstance3D> _border;
    float _growth = 1.0f;
    double _create_time = 0.0;
    std::shared_ptr<eng::Tween> _flight;
};
