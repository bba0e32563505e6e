/*
 * Registers the viewport with its tree's render service on entering and removes it on leaving.
 */
#include "engine/render/sub_viewport.h"

#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"

namespace eng {

const std::shared_ptr<ViewportTexture>& SubViewport::get_texture() {
    // The texture refers back to this viewport, whose size it reports.
    if (!_texture) _texture = std::make_shared<ViewportTexture>(this);
    return _texture;
}

void SubViewport::_enter_tree() {
    RenderService::of(*get_tree()).add_sub_viewport(this);
}

void SubViewport::_exit_tree() {
    RenderService::of(*get_tree()).remove_sub_viewport(this);
}

}  // namespace eng
