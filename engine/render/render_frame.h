#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector2.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/canvas_transform.h"

namespace eng {

class Environment;
class Material;
class MeshSurface;
class ShaderParams;

/// Which of the three 3-D passes an item is drawn in.
enum class DrawPass : std::uint8_t {
    Opaque,       ///< depth-tested and written, front to back
    Transparent,  ///< blended, back to front by render priority, then depth
    NoDepth,      ///< blended without depth test, after everything else, by priority then back to front
};

/// One copy of an instanced item (a particle): its transform (after the item's) and colour.
struct RenderInstance {
    Transform3D transform;  ///< Relative to the item's transform.
    Color color;            ///< Multiplies the item's colour.
};

/// One surface to draw with one material.
struct DrawItem {
    std::shared_ptr<const MeshSurface> surface;  ///< The geometry.
    const Material* material = nullptr;          ///< Never null.
    Transform3D transform;                       ///< Model to world.
    Color color = Color::WHITE;                  ///< Multiplies the albedo (sprite modulate).
    std::optional<Color>
        flat_color;  ///< Drawn in this colour alone (the surface's alpha kept), unlit, unfogged.
    const ShaderParams* instance_params = nullptr;           ///< Per-instance shader parameters, or null.
    const std::vector<RenderInstance>* instances = nullptr;  ///< Copies to draw (particles), or null for one.
    DrawPass pass = DrawPass::Opaque;                        ///< The pass it belongs to.
    int priority = 0;                                        ///< Render priority (higher draws later).
    float depth = 0.0f;                                      ///< Distance in front of the camera.
    bool cast_shadow = true;                                 ///< Whether it darkens what lies behind it.
    ObjectId owner = 0;                                      ///< The node that drew it.
};

/// A run of consecutive items that share geometry and material: one (instanced) draw call.
struct DrawBatch {
    std::uint32_t first = 0;  ///< Index of the first item.
    std::uint32_t count = 0;  ///< Number of items.
};

/// A light as the shaders see it.
struct RenderLight {
    bool directional = true;  ///< Directional (sun) or omni (point).
    Color color = Color::WHITE;
    float energy = 1.0f;
    Vector3 direction{0, 0, -1};  ///< Where a directional light shines to (world space, unit).
    Vector3 position;             ///< Where an omni light sits (world space).
    float range = 5.0f;           ///< Reach of an omni light.
    float attenuation = 1.0f;     ///< Falloff exponent of an omni light.
    bool shadow = false;          ///< Whether it casts shadows.
};

/// The shadow map of one directional light in a view: an orthographic picture of depths from the light,
/// fitted around what the camera sees up to the shadow distance.
struct ShadowMap {
    int light = -1;                   ///< Index in the pass's lights of the light it darkens; -1: none.
    int size = 0;                     ///< Side in texels.
    glm::mat4 view_projection{1.0f};  ///< World to the light's clip space.
    float texel = 0.0f;               ///< World units a texel covers.
    float distance = 0.0f;            ///< How far in front of the camera shadows show.
    std::vector<DrawItem> casters;    ///< The opaque surfaces in its reach that cast, grouped for batching.
    std::vector<DrawBatch> batches;   ///< The casters in draw calls, in order.
};

/// A canvas list with its layer.
struct CanvasSubmission {
    int layer = 0;        ///< Lower layers draw first.
    CanvasDrawList list;  ///< What to draw.
};

/// Everything one viewport draws in one frame.
struct ViewPass {
    ObjectId viewport = 0;  ///< The viewport (the key of its picture).
    bool root = false;      ///< Whether it is the tree's root window.
    Vector2i size;          ///< Size of its picture in pixels (the window's for the root).
    Rect2 canvas_rect;      ///< The canvas coordinates shown (the visible rectangle).
    Rect2 stretch_rect;     ///< Where that rectangle lands in the picture, in pixels.
    /// Canvas coordinates to picture pixels: the canvas rectangle onto the stretch rectangle, so the canvas
    /// layers scale with the 3-D picture when a content scale fits the base resolution to the window.
    CanvasTransform canvas_transform;
    bool transparent_background = false;
    Color clear_color{0.3f, 0.3f, 0.3f, 1.0f};  ///< Background when no environment sets one.
    bool has_camera = false;                    ///< Whether any 3-D is drawn.
    Transform3D camera_transform;               ///< Camera to world.
    glm::mat4 projection{1.0f};                 ///< Camera space to clip space.
    float z_near = 0.05f;
    float z_far = 4000.0f;
    const Environment* environment = nullptr;  ///< Fog, ambient light, tone mapping (null: none).
    bool glow_blur = false;                    ///< Whether the environment's glow is a blurred pass.
    std::vector<RenderLight> lights;           ///< Directional lights first, then omni lights nearest first.
    ShadowMap shadow;                          ///< The shadow of the first directional light that casts one.
    std::vector<DrawItem> items;               ///< Sorted: opaque, transparent, no-depth.
    std::vector<DrawBatch> batches;            ///< The items in draw calls, in order.
    std::vector<CanvasSubmission> canvas;      ///< Sorted by layer, submission order kept within a layer.
};

/// One frame: sub-viewports (innermost first), then the root.
struct RenderFrame {
    std::vector<ViewPass> passes;
    std::uint64_t frame = 0;         ///< The tree's process frame.
    std::vector<ObjectId> released;  ///< Viewports that left the tree: their pictures can go.
};

}  // namespace eng
