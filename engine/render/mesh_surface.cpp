/*
 * Completes vertex arrays into a surface whose normals, colours and uvs all match its positions in
 * number, and answers questions about its size and coarser copies. The constructor checks the
 * arrays, measures the box, then fills the gaps.
 */
#include "engine/render/mesh_surface.h"

#include <atomic>
#include <cassert>

namespace eng {

namespace {
// Atomic, so surfaces made on different threads still get different ids.
std::atomic<std::uint64_t> g_next_id{1};
}  // namespace

MeshSurface::MeshSurface(Primitive primitive, MeshArrays arrays)
    : _primitive(primitive), _arrays(std::move(arrays)), _id(g_next_id++) {
    const std::size_t n = _arrays.positions.size();
    assert((_arrays.uvs.empty() || _arrays.uvs.size() == n) && "one uv a vertex");
    assert((_arrays.colors.empty() || _arrays.colors.size() == n) && "one colour a vertex");
    assert((_arrays.normals.empty() || _arrays.normals.size() == n) && "one normal a vertex");
    for (std::uint32_t i : _arrays.indices) {
        assert(i < n && "index past the vertices");
        (void)i;
    }
    // Without vertices there is no first point to start from, and the box keeps its default.
    if (n > 0) {
        Vector3 lo = _arrays.positions[0];
        Vector3 hi = lo;
        for (const Vector3& p : _arrays.positions) {
            lo = lo.min(p);
            hi = hi.max(p);
        }
        _aabb = AABB(lo, hi - lo);
    }
    if (_arrays.normals.empty() && n > 0) make_normals();
    if (_arrays.colors.empty()) _arrays.colors.assign(n, Color::WHITE);
    if (_arrays.uvs.empty()) _arrays.uvs.assign(n, Vector2());
}

void MeshSurface::make_normals() {
    std::vector<Vector3> sum(_arrays.positions.size());
    const std::size_t count = get_draw_count();
    auto vertex = [&](std::size_t k) {
        return _arrays.indices.empty() ? std::uint32_t(k) : _arrays.indices[k];
    };
    auto add_face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3& pa = _arrays.positions[a];
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // larger faces weigh more in a shared vertex's normal.
        const Vector3 n = (_arrays.positions[b] - pa).cross(_arrays.positions[c] - pa);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    };
    if (_primitive == Primitive::Triangles) {
        // Comparing `k + 2` with the count avoids the unsigned wrap of `count - 2` on short lists,
        // and drops an incomplete last triangle.
        for (std::size_t k = 0; k + 2 < count; k += 3) add_face(vertex(k), vertex(k + 1), vertex(k + 2));
    } else if (_primitive == Primitive::TriangleStrip) {
        // Every other strip triangle winds the other way round.
        for (std::size_t k = 0; k + 2 < count; ++k) {
            // Five vertices give the faces 0-1-2, 2-1-3 and 2-3-4, so the normals of a flat strip
            // agree instead of cancelling out.
            if (k % 2 == 0)
                add_face(vertex(k), vertex(k + 1), vertex(k + 2));
            else
                add_face(vertex(k + 1), vertex(k), vertex(k + 2));
        }
    }
    _arrays.normals.resize(sum.size());
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const Vector3 n = sum[i].normalized();
        // Points, lines, unused vertices and faces without area sum to zero, and get an upward
        // normal instead.
        _arrays.normals[i] = n.is_zero_approx() ? Vector3::UP : n;
    }
}

std::size_t MeshSurface::get_draw_count() const {
    return _arrays.indices.empty() ? _arrays.positions.size() : _arrays.indices.size();
}

std::size_t MeshSurface::get_primitive_count() const {
    const std::size_t n = get_draw_count();
    // Seven vertices make 2 separate triangles with one left over, but 5 triangles as a strip.
    switch (_primitive) {
        case Primitive::Triangles:
            return n / 3;
        case Primitive::TriangleStrip:
            return n >= 3 ? n - 2 : 0;
        case Primitive::Lines:
            return n / 2;
        case Primitive::LineStrip:
            return n >= 2 ? n - 1 : 0;
        case Primitive::Points:
            break;
    }
    return n;
}

const MeshSurface::Detail* MeshSurface::coarsest_within(float error) const {
    // Searches from the coarsest end: with errors 0.1, 0.5 and 2, a limit of 1 picks 0.5. The
    // pointer refers into `_details`, so replacing the details invalidates it.
    for (auto d = _details.rbegin(); d != _details.rend(); ++d)
        if (d->error <= error) return &*d;
    return nullptr;
}

}  // namespace eng
