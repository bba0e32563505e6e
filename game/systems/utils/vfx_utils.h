#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/method_tweener.h"
#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "engine/math/aabb.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/health/health.h"

/// Spreading of visual effects over space and time: clusters of hit effects sized by a hit, effects
/// scattered over a box at once or over a tween step, pillars of light fanned out from a box's centre, and
/// the death of a boss. A box is given as a 3-D node that has one (a spawn area, a visibility notifier, a
/// mesh), read again at every step so that a moving box carries the effects still to come.
class VFX_Utils {
public:
    using Scenes = std::vector<std::shared_ptr<eng::PackedScene>>;
    using OnInstance = std::function<void(eng::Node3D*)>;

    /// The explosion that boss deaths scatter.
    static constexpr std::string_view VFX_EXPLOSION = "res://elements/vfx/vfx_explosion/vfx_explosion";
    /// The final blast of a boss.
    static constexpr std::string_view VFX_BOSS_EXPLOSION = "res://elements/vfx/vfx_boss_explosion";
    /// The pillar of light.
    static constexpr std::string_view VFX_PILLAR_OF_LIGHT =
        "res://elements/vfx/vfx_pillar_of_light/vfx_pillar_of_light";
    /// The screen shake of a boss's death.
    static constexpr std::string_view CAMERA_SHAKE_BOSS_DEATH =
        "res://systems/screen/camera_shake_boss_death";
    /// Damage points per hit effect.
    static constexpr float damage_per_vfx = 0.5f;
    /// Explosions and pillars of a boss's death.
    static constexpr int BOSS_EXPLOSIONS = 160;
    static constexpr int BOSS_PILLARS = 14;

    /// One upper quadrant of a box: which half in x, y (always the upper) and z.
    using Quadrant = std::array<bool, 3>;
    /// The state of one directional spread.
    struct DirectionalInfo {
        int index = 0;                        ///< instances made so far
        std::array<Quadrant, 4> quadrants{};  ///< the four upper quadrants in their present order
    };

    /// Spawns ceil(amount / `damage_per_vfx`) instances of `hit_vfx` on a horizontal circle of
    /// `vfx_hit_radius` around `position`, each turned at random about the vertical, pooled, under the
    /// current level's "elements" node. No amount above 0 (or none that is finite) makes none.
    static void instantiate_vfx_set_for_damage(const std::shared_ptr<Health::DamageData>& damage,
                                               eng::Vector3 position,
                                               const std::shared_ptr<eng::PackedScene>& hit_vfx,
                                               float vfx_hit_radius = 0.5f);

    /// Makes `explosions` instances of scenes drawn from `vfxs` at random points of `region_global`'s world
    /// box under `parent` (the "elements" node when null). With `duration` 0 all at once, returning null;
    /// otherwise as a step of `duration` appended to `tween` and returned: instance k is made once the
    /// step's value exceeds k / explosions, so the caller's ease and transition shape the spread.
    static eng::MethodTweener<float>* make_vfxs_in_region(eng::Tween* tween, const Scenes& vfxs,
                                                          eng::Node* parent, eng::Node3D* region_global,
                                                          int explosions, double duration,
                                                          bool object_pool = true,
                                                          bool enforce_normalized_basis = true,
                                                          OnInstance on_each_instance = {});

    /// The same as a step of `tween` over `duration`, always pooled, under `where`: every four instances
    /// cover the four upper quadrants of the box in a random order, each turned to face the main camera and
    /// to point away from the box's centre.
    static eng::MethodTweener<float>& make_vfxs_in_region_directional(eng::Tween& tween, const Scenes& vfxs,
                                                                      eng::Node* where,
                                                                      eng::Node3D* region_global,
                                                                      int explosions, double duration);

    /// Plays a boss's death on `bossNode` over `global_aabb`'s world box: the display's flash, the shake
    /// and the death sound at once; 160 explosions under the boss over 7 s after 1 s, growing denser; 14
    /// pillars of light over 8 s; at 8 s the pillars go back and, 0.975 s later, the blast at the box's
    /// centre. Returns the sequence tween at its end (8.975 s), or null at once when the boss has gone.
    static eng::Coro<std::shared_ptr<eng::Tween>> make_boss_explosion(eng::Node3D* bossNode,
                                                                      eng::Node3D* global_aabb);

    /// Starts the death sequence of `make_boss_explosion` and returns its tween.
    static std::shared_ptr<eng::Tween> start_boss_explosion(eng::Node3D& boss, eng::Node3D& region);

    /// Reports a scene that is missing, naming the node that would have received its instance.
    static void warn_null_vfx(const eng::Node* receiver);

    /// The world box of a node that has a box: its local box carried through its global transform; a
    /// node without one gives an empty box at its position.
    static eng::AABB get_global_box(const eng::Node3D& region);
};
