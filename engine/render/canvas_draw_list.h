#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"
#include "engine/render/blend_mode.h"
#include "engine/render/canvas_transform.h"
#include "engine/render/texture_2d.h"

namespace eng {

/// One corner of a canvas triangle, in canvas pixels after the list's transform.
struct CanvasVertex {
    Vector2 position;  ///< Canvas pixels, +Y down.
    Vector2 uv;        ///< Texture coordinates, 0..1 across the texture.
    Color color;       ///< Multiplies the texture (or is the colour when there is none).
};

/// A run of triangles that share a texture, a clip rectangle and a blend mode: one draw call.
struct CanvasBatch {
    std::shared_ptr<Texture2D> texture;  ///< Null draws plain vertex colours.
    Rect2 clip;                          ///< Canvas pixels; only used when `clipped`.
    bool clipped = false;                ///< Whether `clip` limits the batch.
    BlendMode blend = BlendMode::Mix;    ///< How the triangles mix with what was drawn before.
    std::uint32_t first_index = 0;       ///< First entry in the index list.
    std::uint32_t index_count = 0;       ///< Number of indices (three a triangle).
};

/// The 2-D drawing of one owner for one frame, in the pixels of the viewport it is submitted to (for the
/// root: its visible rectangle, the base resolution when a content scale is set; see Window).
/// Commands become triangles at once, in order; later commands draw over earlier ones.
/// Submit it with `RenderService::canvas_submit`; the list is copied, so it can be cleared and reused.
class CanvasDrawList {
public:
    /// A filled rectangle.
    void draw_rect(Rect2 rect, Color color);
    /// The part `src_uv` (0..1 texture coordinates) of a texture stretched over `dst`, tinted by `modulate`.
    void draw_texture_rect(const std::shared_ptr<Texture2D>& texture, Rect2 dst,
                           Rect2 src_uv = Rect2(0, 0, 1, 1), Color modulate = Color::WHITE);
    /// A quadrilateral from four corners (in order around it) with their texture coordinates and colours.
    void draw_quad(const std::shared_ptr<Texture2D>& texture, const Vector2 (&points)[4],
                   const Vector2 (&uvs)[4], const Color (&colors)[4]);
    /// Triangles from a vertex list and three indices a triangle (no indices: every three vertices).
    void draw_triangles(const std::shared_ptr<Texture2D>& texture, const std::vector<CanvasVertex>& vertices,
                        const std::vector<std::uint32_t>& indices = {});

    /// Limits later drawing to `rect` (in the current transform, as its bounding box), inside any clip
    /// already pushed.
    void push_clip(Rect2 rect);
    /// Drops the innermost clip.
    void pop_clip();
    /// Applies `transform` to later drawing, after the current one (`current * transform`).
    void push_transform(const CanvasTransform& transform);
    /// Drops the innermost transform.
    void pop_transform();
    /// The transform applied now.
    const CanvasTransform& get_transform() const { return _transform; }
    /// How later drawing mixes with what lies below it (Mix until set).
    void set_blend_mode(BlendMode mode) { _blend = mode; }
    /// The blend mode later drawing takes.
    BlendMode get_blend_mode() const { return _blend; }

    /// Forgets everything drawn, clips, transforms and the blend mode.
    void clear();
    /// Whether nothing was drawn.
    bool is_empty() const { return _indices.empty(); }
    /// Appends every triangle of `other` as it was placed (the current transform does not apply), with its
    /// own clips and blend modes, inside the current clip.
    void append(const CanvasDrawList& other);

    /// The vertices drawn.
    const std::vector<CanvasVertex>& get_vertices() const { return _vertices; }
    /// Three indices a triangle into `get_vertices`.
    const std::vector<std::uint32_t>& get_indices() const { return _indices; }
    /// The draw calls the triangles fall into.
    const std::vector<CanvasBatch>& get_batches() const { return _batches; }

private:
    // Adds indices under a texture, clip and blend mode, opening a batch when any of them changed.
    void add_indices(const std::shared_ptr<Texture2D>& texture, const std::uint32_t* indices,
                     std::size_t count, std::uint32_t base, bool clipped, Rect2 clip, BlendMode blend);
    // Whether a shape with these bounds lies wholly outside the clip.
    bool culled(Rect2 bounds) const;

    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
    std::vector<Rect2> _clips;
    std::vector<CanvasTransform> _transforms;
    CanvasTransform _transform;
    BlendMode _blend = BlendMode::Mix;
};

}  // namespace eng
