#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/core/callable.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/health/health.h"

class DamageArea;
class GenericTumbler;
class Node3DShaker;
class SpawnArea;

/// A rock pillar of the chase road. It stands tumbling in the wind and sheds debris as the player's shots
/// hit it; thrown by the boss it falls once across the road, hurting fingers, and stays fallen.
class Boss_Ivo_Pillar : public eng::Clones<Boss_Ivo_Pillar, eng::Node3D> {
public:
    /// The pillar scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/ivo/boss_element_lair_chase_pillar";

    /// The standing pillars now on screen, shared by all pillars.
    static std::vector<eng::Weak<Boss_Ivo_Pillar>> pillars_in_sight;

    /// Posted on the pillar when it starts to fall.
    std::shared_ptr<eng::SoundEvent> sound_fall;
    /// Damage not yet turned into debris.
    float hp_cumulative = 0.0f;

    Boss_Ivo_Pillar() = default;
    /// A copy has the settings; it finds its parts when it becomes ready.
    Boss_Ivo_Pillar(const Boss_Ivo_Pillar& other);

    /// The pillar in sight farthest ahead of the camera attacks, then `func_when` is called; with none in
    /// sight only a warning.
    static void throw_one_pillar(double duration, eng::Callable<void()> func_when = {});
    /// Falls across the road over `duration`.
    void attack(double duration);
    /// Attacking: the damage area on and the vulnerable area off, else the other way round.
    void set_attacking(bool attacking);
    bool is_attacking() const { return _attacking; }
    /// Shakes the model at `force`, fading over `duration`; a running shake stops.
    void shake(float force, double duration);

    void _on_visible_on_screen_notifier_3d_screen_entered();
    void _on_visible_on_screen_notifier_3d_screen_exited();
    void _on_health_hit(const Health::DamagePtr& damage, Health* health);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void leave_sight();
    void fall_to(eng::Vector3 target_up, float value);

    eng::Weak<Node3DShaker> _shaker;
    eng::Weak<eng::AccessibilityHighContrastObject> _contrast;
    eng::Weak<DamageArea> _damage_area;
    eng::Weak<eng::Area3D> _vulnerable_area;
    eng::Weak<GenericTumbler> _tumbler;
    eng::Weak<SpawnArea> _spawn_area;
    std::shared_ptr<eng::Tween> _shake_tween;
    bool _attacking = false;
};
