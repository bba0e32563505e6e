/*
 * Keeps the one back-end in use, a null one until `install` replaces it.
 */
#include "engine/render/rendering_server.h"

#include "engine/render/null_rendering_server.h"

namespace eng {

namespace {
std::unique_ptr<RenderingServer>& installed() {
    static std::unique_ptr<RenderingServer> server = std::make_unique<NullRenderingServer>();
    return server;
}
}  // namespace

RenderingServer& RenderingServer::get() {
    return *installed();
}

void RenderingServer::install(std::unique_ptr<RenderingServer> server) {
    // Assigning destroys the previous back-end, so a reference kept from an earlier `get` dangles
    // afterwards.
    installed() = server ? std::move(server) : std::make_unique<NullRenderingServer>();
}

}  // namespace eng
