#pragma once

#include <string_view>

#include "engine/physics/static_body_3d.h"

class Health;

/// A weak point a train scene may set out: a body with its own health that shows and takes shots while
/// active. Every deactivation also drops it 10 units, out of the way of shots.
///
/// Parts: "WeakPointHealth" and its collision shape.
class Boss_Trem_WeakPoint : public eng::Clones<Boss_Trem_WeakPoint, eng::StaticBody3D> {
public:
    /// The weak point scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/trem/boss_trem_weak_point";
    /// How far a deactivation drops it.
    static constexpr float DROP = 10.0f;

    /// Shows it and enables its shape, or hides it, disables its shape and drops it.
    void set_active(bool active);
    /// Refills its health.
    void revive();
    /// Its health, or null.
    Health* get_health() const;
};
