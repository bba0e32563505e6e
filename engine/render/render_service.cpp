#include "engine/render/render_service.h"

#include <algorithm>

#include "engine/render/display_server.h"
#include "engine/render/rendering_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace eng {

RenderService::RenderService(SceneTree& tree) : _tree(tree) {
    DisplayServer::get().window_resized.connect(this, [this](Vector2i) { sync_root_size(); });
}

RenderService::~RenderService() = default;

RenderService& RenderService::of(SceneTree& tree) { return tree.service<RenderService>(); }

void RenderService::canvas_submit(int layer, const CanvasDrawList& list, const Viewport* viewport) {
    if (list.is_empty()) return;
    const Viewport* target = viewport ? viewport : _tree.get_root();
    _pending.push_back({target->get_instance_id(), {layer, list}});
}

std::shared_ptr<Image> RenderService::get_viewport_image(const Viewport* viewport) const {
    const Viewport* target = viewport ? viewport : _tree.get_root();
    return RenderingServer::get().get_viewport_image(target->get_instance_id());
}

void RenderService::sync_root_size() { _tree.get_root()->set_size(DisplayServer::get().window_get_size()); }

void RenderService::process(double, double real_delta) { DisplayServer::get().count_frame(real_delta); }

void RenderService::draw() {
    before_draw.emit();
    RenderFrame frame;
    frame.frame = _tree.get_process_frames();

    Window* root = _tree.get_root();
    ViewPass pass;
    pass.viewport = root->get_instance_id();
    pass.root = true;
    pass.size = root->get_size();
    pass.canvas_rect = root->get_visible_rect();
    pass.stretch_rect = root->get_stretch_rect();
    frame.passes.push_back(std::move(pass));

    // Canvas lists go to their viewport's pass, ordered by layer; the sort is stable within a layer.
    std::stable_sort(_pending.begin(), _pending.end(),
                     [](const Pending& a, const Pending& b) { return a.submission.layer < b.submission.layer; });
    for (Pending& p : _pending) {
        for (ViewPass& v : frame.passes) {
            if (v.viewport == p.viewport) {
                v.canvas.push_back(std::move(p.submission));
                break;
            }
        }
    }
    _pending.clear();

    RenderingServer::get().draw_frame(frame);
    _last_frame = std::move(frame);
}

}  // namespace eng
