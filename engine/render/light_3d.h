#pragma once

#include "engine/math/color.h"
#include "engine/render/render_frame.h"
#include "engine/scene/node_3d.h"

namespace eng {

class RenderScenario;

/// A light in the world of its viewport; shines while visible in the tree.
class Light3D : public Node3D {
public:
    /// The `color` setting.
    Color get_color() const { return _color; }
    /// Sets `color`.
    void set_color(Color color) { _color = color; }
    /// The `energy` setting.
    float get_energy() const { return _energy; }
    /// Sets `energy`.
    void set_energy(float energy) { _energy = energy; }
    /// Whether surfaces it lights cast shadows.
    bool has_shadow() const { return _shadow; }
    /// Sets `shadow`.
    void set_shadow(bool enabled) { _shadow = enabled; }

    /// The light as the shaders see it.
    virtual RenderLight get_render_light() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    Color _color = Color::WHITE;
    float _energy = 1.0f;
    bool _shadow = false;
    RenderScenario* _scenario = nullptr;
};

}  // namespace eng
