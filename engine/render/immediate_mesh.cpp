/*
 * Collects vertices in `_arrays` between `surface_begin` and `surface_end`, then moves them into a
 * `MeshSurface` appended to `_surfaces`. Normal, uv and colour are sticky: each added vertex takes
 * the values set last. Beginning a surface resets uv and colour and disregards any earlier normal.
 */
#include "engine/render/immediate_mesh.h"

#include "engine/core/log.h"

namespace eng {

void ImmediateMesh::surface_begin(MeshSurface::Primitive primitive, std::shared_ptr<Material> material) {
    if (_building) {
        push_error("[render] surface_begin while a surface is open; the open one is ended first");
        // Must run before the members below are overwritten, since it builds the open surface from
        // the old `_primitive` and `_material`.
        surface_end();
    }
    _building = true;
    _primitive = primitive;
    _material = std::move(material);
    _arrays = {};
    _has_normal = false;
    _uv = Vector2();
    _color = Color::WHITE;
}

// Takes effect at the next `surface_add_vertex`: after three vertices without a normal, the fourth
// pads the normals to three, then adds its own.
void ImmediateMesh::surface_set_normal(Vector3 normal) {
    _normal = normal;
    _has_normal = true;
}

void ImmediateMesh::surface_set_uv(Vector2 uv) {
    _uv = uv;
}

void ImmediateMesh::surface_set_color(Color color) {
    _color = color;
}

void ImmediateMesh::surface_add_vertex(Vector3 position) {
    if (!_building) {
        push_error("[render] surface_add_vertex outside surface_begin/surface_end");
        return;
    }
    // A normal set once applies to every vertex after it; vertices before it get the same one.
    if (_has_normal) _arrays.normals.resize(_arrays.positions.size(), _normal);
    _arrays.positions.push_back(position);
    if (_has_normal) _arrays.normals.push_back(_normal);
    _arrays.uvs.push_back(_uv);
    _arrays.colors.push_back(_color);
}

void ImmediateMesh::surface_end() {
    if (!_building) {
        push_error("[render] surface_end without surface_begin");
        return;
    }
    _building = false;
    if (_arrays.positions.empty()) return;
    _surfaces.push_back(
        {std::make_shared<MeshSurface>(_primitive, std::move(_arrays)), std::move(_material), {}});
    _arrays = {};
}

void ImmediateMesh::clear_surfaces() {
    _surfaces.clear();
    _building = false;
    _arrays = {};
}

}  // namespace eng
