#pragma once

#include <unordered_map>

#include "engine/render/render_frame.h"
#include "engine/render/rendering_server.h"

namespace eng {

/// The back-end without a GPU: it draws nothing but counts what it was given, so tests can check what
/// a frame holds and in which order.
class NullRenderingServer : public RenderingServer {
public:
    // See RenderingServer::draw_frame
    void draw_frame(const RenderFrame& frame) override;
    // See RenderingServer::get_viewport_image
    std::shared_ptr<Image> get_viewport_image(ObjectId viewport) override;
    // See RenderingServer::is_gpu
    bool is_gpu() const override { return false; }

private:
    struct Shown {
        Vector2i size;
        Color clear;
    };
    std::unordered_map<ObjectId, Shown> _shown;
};

}  // namespace eng
