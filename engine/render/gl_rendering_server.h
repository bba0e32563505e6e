#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/gl_program.h"
#include "engine/render/render_frame.h"
#include "engine/render/rendering_server.h"

namespace eng {

class Resource;
struct MeshShaderFeatures;
class Texture2D;

/// The OpenGL 3.3 core back-end (its shaders also build as OpenGL ES 3.0). Every viewport draws into a
/// picture of its own; the root's is then copied to the window. A view with a shadow first draws its
/// light's depths into the shadow map; a view with blurred glow draws what glows into a second picture,
/// blurs it at a quarter of the size and adds it back. Needs the display server's window (its context
/// current on this thread) for as long as it is installed.
class GlRenderingServer : public RenderingServer {
public:
    GlRenderingServer();
    ~GlRenderingServer() override;

    /// Whether the shaders built (false: nothing draws, and an error said why).
    bool is_valid() const;

    // See RenderingServer::draw_frame
    void draw_frame(const RenderFrame& frame) override;
    // See RenderingServer::get_viewport_image
    std::shared_ptr<Image> get_viewport_image(ObjectId viewport) override;
    // See RenderingServer::is_gpu
    bool is_gpu() const override { return true; }

private:
    struct Target {
        unsigned fbo = 0;
        unsigned color = 0;
        unsigned depth = 0;
        unsigned glow = 0;  ///< Second colour picture: what glows (made when first needed).
        // The glow at half and at a quarter of the size (twice, to blur back and forth).
        unsigned glow_fbos[3] = {};
        unsigned glow_textures[3] = {};
        Vector2i size;
        std::uint64_t frame = 0;  ///< Last frame drawn into it.
        bool sampled = false;     ///< A viewport texture showed it, so it keeps a picture of its own.
    };
    struct GpuMesh {
        std::weak_ptr<const void> alive;
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
    };
    struct MeshProgram {
        std::unique_ptr<GlProgram> program;
        std::uint64_t view = 0;  ///< The view drawn last with it: its view uniforms are that view's.
    };
    struct GpuTexture {
        std::weak_ptr<const Resource> alive;
        unsigned id = 0;
        std::uint64_t version = 0;
    };

    Target& target_for(const ViewPass& pass);
    Target* window_target(const ViewPass& pass, Vector2i window, bool glow);
    void make_glow(Target& target);
    void release(Target& target);
    // What gathering a batch's copies tells of them.
    struct CopiesSeen {
        bool keep_angles = true;  ///< every copy's matrix keeps angles (when asked)
        bool flat_color = false;  ///< some item draws in a flat colour
    };
    // Gathers the instance data of one batch of items: their copies' transforms (after `before`) and
    // colours; with `test_angles`, whether every matrix keeps angles.
    CopiesSeen fill_instances(const std::vector<DrawItem>& items, const DrawBatch& batch,
                              const glm::mat4& before, bool test_angles = false);
    // Draws the copies gathered last of the mesh of `first`, the batch's first item.
    void draw_instances(const DrawItem& first);
    void draw_shadow(const ShadowMap& map);
    void draw_world(const ViewPass& pass);
    void draw_glow(const ViewPass& pass, Target& target);
    void draw_canvas(const ViewPass& pass);
    const GpuMesh& mesh_for(const std::shared_ptr<const MeshSurface>& surface);
    // The GL texture of a texture (white for null); `flipped` tells a viewport picture (rows from the
    // bottom).
    unsigned texture_for(const Texture2D* texture, bool* flipped = nullptr);
    // The mesh program of a feature set, built when first asked for (invalid when it does not build).
    MeshProgram& mesh_program(const MeshShaderFeatures& features);
    // What stays the same for a program over a view: camera, environment, lights and shadow.
    void set_view_uniforms(const GlProgram& program, const ViewPass& pass, bool shadowed);
    void release_unused();

    std::unordered_map<std::uint32_t, MeshProgram> _mesh_programs;  ///< By MeshShaderFeatures::key.
    std::unique_ptr<GlProgram> _canvas_program;
    std::unique_ptr<GlProgram> _shadow_program;
    std::unique_ptr<GlProgram> _cut_out_shadow_program;
    std::unique_ptr<GlProgram> _blur_program;
    std::unique_ptr<GlProgram> _glow_add_program;
    std::unordered_map<ObjectId, Target> _targets;
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    std::unordered_map<const Texture2D*, GpuTexture> _textures;
    unsigned _white = 0;
    unsigned _instance_vbo = 0;
    unsigned _canvas_vao = 0;
    unsigned _canvas_vbo = 0;
    unsigned _canvas_ebo = 0;
    unsigned _screen_vao = 0;  ///< No attributes: the screen triangle comes from the vertex index.
    unsigned _shadow_fbo = 0;
    unsigned _shadow_depth = 0;
    int _shadow_size = 0;
    std::vector<float> _instance_data;
    std::uint64_t _frame = 0;
    std::uint64_t _view = 0;  ///< Counts the views drawn with meshes.
};

}  // namespace eng
