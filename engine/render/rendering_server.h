#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/render/image.h"

namespace eng {

struct RenderFrame;

/// What the last frame cost the back-end.
struct RenderStats {
    std::uint64_t frames = 0;     ///< Frames drawn since the server was installed.
    int draw_calls = 0;           ///< Draw calls of the last frame (3-D and canvas).
    int objects = 0;              ///< 3-D items drawn in the last frame.
    std::int64_t primitives = 0;  ///< Triangles (or lines and points) of the last frame.
};

/// A rendering back-end: it draws frames that the render service has gathered and sorted. The null one
/// (the default: tests, headless runs) draws nothing but still answers; the GL one draws into the window.
class RenderingServer {
public:
    virtual ~RenderingServer() = default;

    /// The back-end in use.
    static RenderingServer& get();
    /// Makes `server` the back-end in use; null goes back to the null back-end.
    static void install(std::unique_ptr<RenderingServer> server);

    /// Draws one frame (every viewport pass, then shows the root one in the window).
    virtual void draw_frame(const RenderFrame& frame) = 0;
    /// The picture a viewport showed in the last frame, canvas included; for a viewport that was not drawn,
    /// an empty image. The null back-end answers with the clear colour at the viewport's size.
    virtual std::shared_ptr<Image> get_viewport_image(ObjectId viewport) = 0;
    /// Whether it draws with a GPU.
    virtual bool is_gpu() const = 0;
    /// What the last frame cost.
    const RenderStats& get_stats() const { return _stats; }

protected:
    RenderStats _stats;
};

}  // namespace eng
