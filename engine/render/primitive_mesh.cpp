#include "engine/render/primitive_mesh.h"

namespace eng {

void PrimitiveMesh::set_material(std::shared_ptr<Material> material) {
    _material = std::move(material);
    if (!_dirty) _surfaces[0].material = _material;
}

const std::vector<Mesh::Entry>& PrimitiveMesh::surfaces() const {
    if (_dirty) {
        _dirty = false;
        _surfaces.clear();
        _surfaces.push_back(
            {std::make_shared<MeshSurface>(MeshSurface::Primitive::Triangles, _create_arrays()),
             _material,
             {}});
    }
    return _surfaces;
}

}  // namespace eng
