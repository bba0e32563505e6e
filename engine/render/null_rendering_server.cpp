/*
 * Tallies each frame instead of drawing it, and remembers the size and clear colour of every
 * viewport in the last frame to make up an image on request.
 */
#include "engine/render/null_rendering_server.h"

namespace eng {

void NullRenderingServer::draw_frame(const RenderFrame& frame) {
    ++_stats.frames;
    // The frame count runs on, while these start again each frame.
    _stats.draw_calls = 0;
    _stats.objects = 0;
    _stats.primitives = 0;
    _shown.clear();
    for (const ViewPass& pass : frame.passes) {
        _stats.draw_calls += static_cast<int>(pass.batches.size());
        _stats.objects += static_cast<int>(pass.items.size());
        for (const CanvasSubmission& c : pass.canvas) {
            _stats.draw_calls += static_cast<int>(c.list.get_batches().size());
            _stats.primitives += static_cast<std::int64_t>(c.list.get_indices().size() / 3);
        }
        // A later pass for the same viewport replaces the earlier one.
        _shown[pass.viewport] = {pass.size, pass.clear_color};
    }
}

std::shared_ptr<Image> NullRenderingServer::get_viewport_image(ObjectId viewport) {
    auto it = _shown.find(viewport);
    if (it == _shown.end()) return std::make_shared<Image>();
    return Image::create(it->second.size.x, it->second.size.y, it->second.clear);
}

}  // namespace eng
