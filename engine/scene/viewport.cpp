#include "engine/scene/viewport.h"

namespace eng {

World3D* Viewport::get_world_3d() const {
    if (_own_world) {
        if (!_world) _world = std::make_shared<World3D>();
        return _world.get();
    }
    Node* parent = get_parent();
    Viewport* above = parent ? parent->get_viewport() : nullptr;
    return above ? above->get_world_3d() : nullptr;
}

void Viewport::set_size(Vector2i size) {
    if (size == _size) return;
    _size = size;
    size_changed.emit();
}

void Viewport::set_use_own_world_3d(bool own) {
    _own_world = own;
    if (!own) _world.reset();
}

}  // namespace eng
