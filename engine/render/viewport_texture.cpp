/*
 * Answers id and size from the live viewport on each call, falling back to 0 once the weak
 * reference is empty.
 */
#include "engine/render/viewport_texture.h"

namespace eng {

ObjectId ViewportTexture::get_viewport_id() const {
    const Viewport* v = _viewport.get();
    return v ? v->get_instance_id() : 0;
}

int ViewportTexture::get_width() const {
    const Viewport* v = _viewport.get();
    return v ? v->get_size().x : 0;
}

int ViewportTexture::get_height() const {
    const Viewport* v = _viewport.get();
    return v ? v->get_size().y : 0;
}

}  // namespace eng
