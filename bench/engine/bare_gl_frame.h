#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/mesh_surface.h"

namespace bench {

/// The render benchmarks' baseline: a frame drawn with plain GL calls, no engine in between. Each batch is
/// one mesh in one colour drawn instanced from a buffer of model matrices, lit by one sun and an ambient
/// term, into the window's back buffer; the sun can cast a shadow, from a depth map drawn first.
class BareGlFrame {
public:
    /// One instanced draw: the surface, its colour and the model matrices of its copies.
    struct Batch {
        const eng::MeshSurface* surface;
        glm::vec4 color;
        std::vector<glm::mat4> models;
    };

    /// The sun's shadow: a square depth map seen from the sun, which the frame's surfaces look up (with one
    /// filtered comparison) up to `distance` in front of the camera.
    struct Shadow {
        int size = 0;                     ///< side of the map in texels
        glm::mat4 view_projection{1.0f};  ///< world to the sun's clip space
        float bias = 0.0f;                ///< how far along the normal a surface reads the map
        glm::vec3 camera_forward{0.0f};   ///< the camera's forward axis in world space
        glm::vec3 camera_position{0.0f};  ///< the camera's place in world space
        float distance = 0.0f;            ///< how far in front of the camera shadows show
        std::vector<Batch> casters;       ///< what draws into the map (colours unused)
    };

    /// Uploads the batches; `sun` is the direction the light travels in world space; `shadow`, if set, is
    /// drawn first and darkens the sun's light. `size` is the window's, which the frame fills.
    BareGlFrame(const std::vector<Batch>& batches, glm::mat4 view, glm::mat4 projection, glm::vec3 sun,
                glm::ivec2 size, const Shadow* shadow = nullptr);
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
    // Uploads each batch and counts its triangles.
    std::vector<Uploaded> upload(const std::vector<Batch>& batches);
    void draw_shadow() const;

    unsigned _program = 0;
    int _view_projection = -1;
    int _color = -1;
    int _sun = -1;
    glm::mat4 _view_projection_value;
    glm::vec3 _sun_value;
    glm::ivec2 _size;
    std::vector<Uploaded> _uploaded;
    std::int64_t _triangles = 0;

    bool _shadowed = false;
    int _shadow_size = 0;
    unsigned _depth_program = 0;
    int _depth_view_projection = -1;
    glm::mat4 _shadow_view_projection{1.0f};
    unsigned _shadow_fbo = 0;
    unsigned _shadow_map = 0;
    std::vector<Uploaded> _casters;
};

}  // namespace bench
