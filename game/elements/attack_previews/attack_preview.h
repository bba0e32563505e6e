#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "game/systems/qor3d.h"

namespace eng {
class Sprite3D;
}  // namespace eng

/// A pulsing marker on the ground where an attack will land: a border that a warning fades in and an
/// expander inside it that grows and fades once per pulse, faster as the warning closes in. It is
/// invisible until a warning; after one it stays faint at closeness 0.5 until its owner frees it.
class Attack_Preview : public eng::Clones<Attack_Preview, QOR3D> {
public:
    /// The marker the bombs put on their landing point.
    static constexpr std::string_view SCENE_PATH = "res://elements/attack_previews/attack_preview";

    float full_increase_time_begin = 0.8f;  ///< seconds of one pulse at closeness 0
    float full_increase_time_end = 0.225f;  ///< seconds of one pulse at closeness 1
    float size = 10.0f;                     ///< width of the marker, world units

    /// One warning of `duration`: closeness 0 to 1 over a quarter of it, then down to 0.5 over 0.85 of it.
    void warn(float duration);
    /// Sets the closeness; the border shows smoothstep(0.35, 1, closeness).
    void set_preview_closeness(float percentage01);
    /// The shaped closeness now.
    float get_percentage() const { return _percentage; }
    /// The opacity of the border and of the expander.
    float get_border_opacity() const;
    float get_expander_opacity() const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Weak<eng::Sprite3D> _border;
    eng::Weak<eng::Sprite3D> _expander;
    float _percentage = 0.0f;
    float _count_increase = 0.0f;
};
