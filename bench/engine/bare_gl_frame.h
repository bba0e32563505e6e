#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/mesh_surface.h"

namespace bench {

/// The render benchmarks' baseline: a frame drawn with plain GL calls, no engine in between. Each batch is
/// one mesh in one colour drawn instanced from a buffer of model matrices, lit by one sun and an ambient
/// term, into the window's back buffer.
class BareGlFrame {
public:
    /// One instanced draw: the surface, its colour and the model matrices of its copies.
    struct Batch {
        const eng::MeshSurface* surface;
        glm::vec4 color;
        std::vector<glm::mat4> models;
    };

    /// Uploads the batches; `sun` is the direction the light travels in world space.
    BareGlFrame(const std::vector<Batch>& batches, glm::mat4 view, glm::mat4 projection, glm::vec3 sun);
    ~BareGlFrame();
    BareGlFrame(const BareGlFrame&) = delete;
    BareGlFrame& operator=(const BareGlFrame&) = delete;

    /// Clears and draws the frame (the caller waits for it or swaps).
    void draw() const;
    /// Triangles a frame draws.
    std::int64_t get_triangles() const { return _triangles; }

private:
    struct Uploaded {
        unsigned vao = 0;
        unsigned buffers[3] = {0, 0, 0};  // vertices, indices, instance matrices
        int index_count = 0;
        int copies = 0;
        glm::vec4 color;
    };

    unsigned _program = 0;
    int _view_projection = -1;
    int _color = -1;
    int _sun = -1;
    glm::mat4 _view_projection_value;
    glm::vec3 _sun_value;
    std::vector<Uploaded> _uploaded;
    std::int64_t _triangles = 0;
};

}  // namespace bench
