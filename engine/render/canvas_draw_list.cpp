/*
 * Turns 2-D drawing calls into one vertex list, one index list and a run of batches. Rectangles
 * and textured rectangles become four corners for `draw_quad`; it and `draw_triangles` transform
 * their points, drop shapes outside the innermost clip, store vertices and pass indices to
 * `add_indices`, which extends the last batch or opens another. Clips are kept in canvas pixels,
 * already intersected with the outer ones, so testing the top of the stack is enough. Transform,
 * clip and blend mode are read at the moment of the call, so changing them later leaves stored
 * shapes as they are.
 */
#include "engine/render/canvas_draw_list.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, which is why corners must come in
// order around the quad.
constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Needs at least one point: the box starts at the first with no size and grows over the rest.
Rect2 bounds_of(const Vector2* points, std::size_t count) {
    Rect2 box(points[0], Vector2());
    for (std::size_t i = 1; i < count; ++i) box = box.expand(points[i]);
    return box;
}

}  // namespace

void CanvasDrawList::draw_rect(Rect2 rect, Color color) {
    const Vector2 p[4] = {
        rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Color c[4] = {color, color, color, color};
    draw_quad(nullptr, p, uv, c);
}

void CanvasDrawList::draw_texture_rect(const std::shared_ptr<Texture2D>& texture, Rect2 dst, Rect2 src_uv,
                                       Color modulate) {
    const Vector2 p[4] = {
        dst.position, {dst.end().x, dst.position.y}, dst.end(), {dst.position.x, dst.end().y}};
    const Vector2 a = src_uv.position;
    const Vector2 b = src_uv.end();
    const Vector2 uv[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    const Color c[4] = {modulate, modulate, modulate, modulate};
    draw_quad(texture, p, uv, c);
}

void CanvasDrawList::draw_quad(const std::shared_ptr<Texture2D>& texture, const Vector2 (&points)[4],
                               const Vector2 (&uvs)[4], const Color (&colors)[4]) {
    Vector2 placed[4];
    for (int i = 0; i < 4; ++i) placed[i] = _transform.xform(points[i]);
    // Tested before anything is stored, so a culled quad leaves no unused vertices behind.
    if (culled(bounds_of(placed, 4))) return;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back({placed[i], uvs[i], colors[i]});
    const bool clipped = !_clips.empty();
    add_indices(texture, kQuadIndices, 6, base, clipped, clipped ? _clips.back() : Rect2(), _blend);
}

void CanvasDrawList::draw_triangles(const std::shared_ptr<Texture2D>& texture,
                                    const std::vector<CanvasVertex>& vertices,
                                    const std::vector<std::uint32_t>& indices) {
    if (vertices.empty()) return;
    std::vector<std::uint32_t> order = indices;
    // Without indices the vertices are taken in order, and a tail short of a triangle is left out:
    // 7 vertices give indices 0 to 5.
    if (order.empty()) {
        order.resize(vertices.size() - vertices.size() % 3);
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    }
    if (order.size() % 3 != 0) {
        push_error("Canvas triangles need three indices a triangle.");
        return;
    }
    // Indices count from the start of this call's vertices, so they are checked against that count
    // before `base` is added. A bad one rejects the whole call while the list is still untouched.
    for (std::uint32_t i : order) {
        if (i >= vertices.size()) {
            push_error(str("Canvas triangle index ", i, " is past the ", vertices.size(), " vertices."));
            return;
        }
    }
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    std::vector<Vector2> placed(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) placed[i] = _transform.xform(vertices[i].position);
    if (culled(bounds_of(placed.data(), placed.size()))) return;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        _vertices.push_back({placed[i], vertices[i].uv, vertices[i].color});
    const bool clipped = !_clips.empty();
    add_indices(texture, order.data(), order.size(), base, clipped, clipped ? _clips.back() : Rect2(),
                _blend);
}

void CanvasDrawList::add_indices(const std::shared_ptr<Texture2D>& texture, const std::uint32_t* indices,
                                 std::size_t count, std::uint32_t base, bool clipped, Rect2 clip,
                                 BlendMode blend) {
    // Compares with the last batch alone, because joining an earlier one would change what is
    // drawn over what: textures A, B, A give three batches. The clip rectangle matters only when
    // clipping is on.
    const bool same = !_batches.empty() && _batches.back().texture == texture &&
                      _batches.back().clipped == clipped && (!clipped || _batches.back().clip == clip) &&
                      _batches.back().blend == blend;
    if (!same) {
        CanvasBatch batch;
        batch.texture = texture;
        batch.clip = clip;
        batch.clipped = clipped;
        batch.blend = blend;
        batch.first_index = static_cast<std::uint32_t>(_indices.size());
        _batches.push_back(std::move(batch));
    }
    // Shifts indices to where the shape's vertices begin: a quad with `base` 4 adds 4, 5, 6, 4, 6,
    // 7. New indices go at the end, so raising the last batch's count keeps its range unbroken.
    for (std::size_t i = 0; i < count; ++i) _indices.push_back(base + indices[i]);
    _batches.back().index_count += static_cast<std::uint32_t>(count);
}

// A clip without area culls everything; the edge tests alone would let through a shape that
// touches its position.
bool CanvasDrawList::culled(Rect2 bounds) const {
    if (_clips.empty()) return false;
    const Rect2& clip = _clips.back();
    // Touching counts as inside so that zero-width lines on the edge survive.
    return bounds.position.x > clip.end().x || bounds.end().x < clip.position.x ||
           bounds.position.y > clip.end().y || bounds.end().y < clip.position.y || clip.get_area() <= 0.0f;
}

void CanvasDrawList::push_clip(Rect2 rect) {
    // All four corners are transformed, since under a turn two opposite corners would not give the
    // full bounding box.
    const Vector2 p[4] = {_transform.xform(rect.position), _transform.xform({rect.end().x, rect.position.y}),
                          _transform.xform(rect.end()), _transform.xform({rect.position.x, rect.end().y})};
    Rect2 box = bounds_of(p, 4);
    if (!_clips.empty()) {
        const Rect2& outer = _clips.back();
        // With no overlap an empty box is still pushed, so that later drawing is culled and each
        // `push_clip` keeps its matching `pop_clip`.
        box = box.intersects(outer) ? box.intersection(outer) : Rect2(box.position, Vector2());
    }
    _clips.push_back(box);
}

void CanvasDrawList::pop_clip() {
    if (_clips.empty()) {
        push_error("pop_clip without a clip pushed.");
        return;
    }
    _clips.pop_back();
}

void CanvasDrawList::push_transform(const CanvasTransform& transform) {
    // The stack holds the outer transforms and `_transform` the combined one. Points pass through
    // the new transform first, then the outer; popping restores the saved copy, with no inverse
    // and no rounding drift.
    _transforms.push_back(_transform);
    _transform = _transform * transform;
}

void CanvasDrawList::pop_transform() {
    if (_transforms.empty()) {
        push_error("pop_transform without a transform pushed.");
        return;
    }
    _transform = _transforms.back();
    _transforms.pop_back();
}

void CanvasDrawList::clear() {
    _vertices.clear();
    _indices.clear();
    // Batches share ownership of their textures, so this also releases the list's hold on them.
    _batches.clear();
    _clips.clear();
    _transforms.clear();
    _transform = CanvasTransform();
    _blend = BlendMode::Mix;
}

void CanvasDrawList::append(const CanvasDrawList& other) {
    // Taken before the copy, as the other list's indices count from its own first vertex: with 10
    // vertices here, its index 3 becomes 13.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    for (const CanvasBatch& b : other._batches) {
        bool clipped = b.clipped;
        Rect2 clip = b.clip;
        // A clipped batch is narrowed to the overlap with the current clip, and an unclipped one
        // takes the current clip whole. Without a current clip the batch keeps its own setting.
        if (!_clips.empty()) {
            const Rect2& outer = _clips.back();
            clip = clipped
                       ? (clip.intersects(outer) ? clip.intersection(outer) : Rect2(clip.position, Vector2()))
                       : outer;
            clipped = true;
        }
        // Uses the batch's own blend mode, not `_blend`. The first appended batch may join the
        // last one here if their state matches.
        add_indices(b.texture, &other._indices[b.first_index], b.index_count, base, clipped, clip, b.blend);
    }
}

}  // namespace eng
