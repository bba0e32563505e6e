#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/aabb.h"
#include "engine/math/transform3d.h"
#include "engine/render/render_frame.h"
#include "engine/scene/node_3d.h"

namespace eng {

class RenderScenario;

/// What a drawable is told when it adds its items to a view.
struct DrawContext {
    Transform3D camera;      ///< Camera to world.
    Vector3 camera_forward;  ///< The way the camera looks (world space, unit).
    /// Where the items go: each over the item at the next of `slots` while there is one, then at the end.
    std::vector<DrawItem>* items;
    const RenderScenario* scenario = nullptr;  ///< The world's scenario (its colour scopes), or null.
    /// How far a coarser copy of a surface may stray from its shape, in world units: this much for each
    /// unit of depth in front of a perspective camera, this much anywhere in an orthographic view. 0 draws
    /// every surface at full detail.
    float detail_tolerance = 0.0f;
    bool perspective = true;  ///< Whether the tolerance grows with depth.
    /// Places in `items` kept from the last frame for the items in the order they are added, or null.
    const std::vector<std::uint32_t>* slots = nullptr;
    mutable std::uint32_t added = 0;  ///< How many items were added.

    /// The item to write the next one over (inline: every item drawn passes here).
    DrawItem& add_item() const {
        const std::uint32_t place = added++;
        if (slots && place < slots->size()) return (*items)[(*slots)[place]];
        return items->emplace_back();
    }

    /// What to draw for `surface` placed by `transform`, its middle at `depth`: its coarsest copy that
    /// strays from the shape by no more than the tolerance where the shape comes nearest, or itself.
    const std::shared_ptr<const MeshSurface>& detail_of(const std::shared_ptr<const MeshSurface>& surface,
                                                        const Transform3D& transform, float depth) const;
};

/// A node that draws in the 3-D world of its viewport, seen by cameras whose cull mask shares a layer.
class VisualInstance3D : public Node3D {
public:
    /// Render layers it is on (bit i is layer i + 1); layer 1 by default.
    std::uint32_t get_layer_mask() const { return _layers; }
    /// Sets `layer_mask`.
    void set_layer_mask(std::uint32_t layers) { _layers = layers; }
    /// Turns one layer (1..20) on or off.
    void set_layer_mask_value(int layer, bool on);
    /// The `layer_mask_value` setting.
    bool get_layer_mask_value(int layer) const;

    /// The box around what it draws, in its own space (views skip it when the box is out of sight).
    virtual AABB get_aabb() const = 0;
    /// Adds what it draws this frame to a view.
    virtual void add_draw_items(const DrawContext& context) const = 0;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    std::uint32_t _layers = 1;
    RenderScenario* _scenario = nullptr;
};

}  // namespace eng
