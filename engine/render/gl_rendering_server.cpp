/*
 * Draws a frame, given as a list of view passes, with OpenGL. For each pass it draws the shadow
 * map, then the meshes with a program chosen by feature set, then an optional blurred glow and
 * last the 2D canvas, into a picture kept per viewport or straight into the window. Meshes,
 * textures, pictures and mesh programs are made on first use and cached; meshes and textures whose
 * owner is gone are freed at the end of the frame. Shadow and world drawing share one path:
 * fill_instances gathers the copies of a batch in _instance_data, and draw_instances uploads and
 * draws them. GL state is shared by all steps, so each one sets what it needs, and the order of
 * binds and clears matters.
 */
#include "engine/render/gl_rendering_server.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/display_server.h"
#include "engine/render/environment.h"
#include "engine/render/gl_mesh_shader.h"
#include "engine/render/material.h"
#include "engine/render/matrix.h"
#include "engine/render/mesh_surface.h"
#include "engine/render/render_quality.h"
#include "engine/render/shader_params.h"
#include "engine/render/viewport_texture.h"

namespace eng {

namespace {

// Caps the lights sent for a view. The mesh fragment shader declares its light arrays with 32
// entries and loops up to the count it is sent, so the two sizes belong together.
constexpr int kMaxLights = RenderQuality::MAX_LIGHTS;
// mesh_for writes this many floats per vertex and derives the stride from it, so the layout there
// has to change along with it.
constexpr int kVertexFloats = 12;    // position 3, normal 3, uv 2, colour 4
// 24 floats are six vec4 attributes, at locations 4 to 9 of the mesh shaders. The shadow shaders
// read only the first four of them, the matrix.
constexpr int kInstanceFloats = 24;  // model matrix 16, colour 4, flat colour 4 (alpha 1: in use)
constexpr int kCanvasFloats = 8;     // position 2, uv 2, colour 4

// Maps canvas units to picture pixels and then to clip space, with y turned over because canvas y
// runs down. In a 200 by 100 picture with scale 2 and offset (10, 0), the point (45, 25) lands on
// pixel (100, 50), which is (0.5, 0.5) of the picture and (0, 0) in clip space. u_flip_v serves
// pictures drawn by GL, whose first row is the bottom one.
constexpr const char* kCanvasVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_stretch;  // canvas coordinates to picture pixels: scale x, y, then offset x, y
uniform vec2 u_picture;  // the picture's size in pixels
uniform bool u_flip_v;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec2 p = (a_position * u_stretch.xy + u_stretch.zw) / u_picture;
    gl_Position = vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0, 0.0, 1.0);
    v_uv = u_flip_v ? vec2(a_uv.x, 1.0 - a_uv.y) : a_uv;
    v_color = a_color;
}
)";

// Untextured shapes need no shader of their own: they sample the white texel that texture_for
// returns, which leaves the vertex colour as it is.
constexpr const char* kCanvasFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 frag_color;
uniform sampler2D u_texture;
void main() {
    frag_color = texture(u_texture, v_uv) * v_color;
}
)";

// Depths seen from a light, from instance matrices that already carry the light's view and projection;
// surfaces with a cut-off drop their see-through texels (the cut-out pair of shaders).
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
void main() {
    gl_Position = mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
}
)";

// Scales and moves the texture coordinates just as the mesh vertex shader does, so the holes in a
// shadow line up with the holes in its surface.
constexpr const char* kCutOutShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
uniform vec3 u_uv_scale;
uniform vec3 u_uv_offset;
out vec2 v_uv;
void main() {
    v_uv = a_uv * u_uv_scale.xy + u_uv_offset.xy;
    gl_Position = mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
}
)";

// Without a discard the depth test runs before the fragment shader, which then has nothing to do.
constexpr const char* kShadowFragment = R"(
void main() {}
)";

// Writes no colour, since depth is all the map keeps. With an albedo alpha of 0.5 and a texel
// alpha of 0.8 the product is 0.4, so a cut-off of 0.5 drops the fragment.
constexpr const char* kCutOutShadowFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;
uniform float u_alpha;
uniform float u_cut_off;
void main() {
    if (u_alpha * texture(u_texture, v_uv).a < u_cut_off) discard;
}
)";

// One triangle over the whole viewport, for the glow passes.
constexpr const char* kScreenVertex = R"(
out vec2 v_uv;
void main() {
    v_uv = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A nine-texel Gaussian along one axis, read in five filtered lookups.
constexpr const char* kBlurFragment = R"(
in vec2 v_uv;
out vec4 frag_color;
uniform sampler2D u_source;
uniform vec2 u_step;
void main() {
    vec3 c = texture(u_source, v_uv).rgb * 0.2270270270;
    c += (texture(u_source, v_uv + u_step * 1.3846153846).rgb
          + texture(u_source, v_uv - u_step * 1.3846153846).rgb) * 0.3162162162;
    c += (texture(u_source, v_uv + u_step * 3.2307692308).rgb
          + texture(u_source, v_uv - u_step * 3.2307692308).rgb) * 0.0702702703;
    frag_color = vec4(c, 1.0);
}
)";

// Reads by gl_FragCoord and not by v_uv, because the viewport may cover just the stretch rectangle
// while the glow picture spans the whole target. v_uv would squeeze the whole glow into that
// rectangle.
constexpr const char* kGlowAddFragment = R"(
out vec4 frag_color;
uniform sampler2D u_source;
uniform vec2 u_pixel;  // one pixel of the picture in the source's coordinates
void main() {
    frag_color = vec4(texture(u_source, gl_FragCoord.xy * u_pixel).rgb, 1.0);
}
)";

// glUniform calls write to the program in use, so p must be in use before this or set_vec3 is
// called. A uniform the program lacks has location -1, which GL ignores; callers lean on that for
// switched-off features.
void set_color(const GlProgram& p, const char* name, Color c) {
    glUniform4f(p.uniform(name), c.r, c.g, c.b, c.a);
}

void set_vec3(const GlProgram& p, const char* name, float x, float y, float z) {
    glUniform3f(p.uniform(name), x, y, z);
}

// Triangles, and any value outside the enum, end at the final return.
GLenum gl_mode(MeshSurface::Primitive primitive) {
    switch (primitive) {
        case MeshSurface::Primitive::TriangleStrip:
            return GL_TRIANGLE_STRIP;
        case MeshSurface::Primitive::Lines:
            return GL_LINES;
        case MeshSurface::Primitive::LineStrip:
            return GL_LINE_STRIP;
        case MeshSurface::Primitive::Points:
            return GL_POINTS;
        case MeshSurface::Primitive::Triangles:
            break;
    }
    return GL_TRIANGLES;
}

// The GL pixel rectangle (bottom-left origin) of a rectangle given in pixels from the top-left.
std::array<GLint, 4> gl_rect(Rect2 r, Vector2i size) {
    // Coordinates are truncated to whole pixels. In an 800 by 600 picture, a rectangle at (100,
    // 50) of 200 by 100 gets y = 600 - 50 - 100 = 450, the distance from the bottom edge up to its
    // lower side.
    const auto x = static_cast<GLint>(r.position.x);
    const auto w = static_cast<GLint>(r.size.x);
    const auto h = static_cast<GLint>(r.size.y);
    const auto y = size.y - static_cast<GLint>(r.position.y) - h;
    // glViewport and glScissor raise an error on a negative width or height, so those become 0.
    return {x, y, std::max(w, 0), std::max(h, 0)};
}

// A colour texture that filters linearly and stops at its edges.
void make_color_texture(unsigned id, Vector2i size) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete. A filter without mipmaps must therefore be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The blur reads a few texels beyond the border. Repeating would bring in light from the
    // opposite side of the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Checks the framebuffer bound at the moment and only reports; the caller goes on with it either
// way.
void check_framebuffer(const char* what, Vector2i size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        push_error(str("[render] The ", what, " of ", size.x, "x", size.y, " pixels cannot be made"));
}

// The glow pictures: half, then a quarter of the picture's size (twice).
Vector2i glow_size(Vector2i size, int level) {
    // A picture of 801 by 600 gives 400 by 300 at level 0 and 200 by 150 at levels 1 and 2. The
    // lower bound of 1 keeps tiny pictures from asking for empty textures.
    const int div = level == 0 ? 2 : 4;
    return {std::max(size.x / div, 1), std::max(size.y / div, 1)};
}

// Leaves culling switched on for the Front and Back modes, so the passes that use it switch it off
// when they end.
void set_cull(Material::CullMode mode) {
    if (mode == Material::CullMode::Disabled) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(mode == Material::CullMode::Front ? GL_FRONT : GL_BACK);
    }
}

// Whether a basis is a rotation times one scale, which turns normals as it turns positions.
bool keeps_angles(const Basis& b) {
    // Compares the squared lengths of the three axes and tests that they are at right angles. The
    // tolerance grows with the squared length, so tiny and huge models are judged alike. Axis
    // lengths 1, 1 and 2 fail, as 4 - 1 = 3 is far above 1e-5. A mirrored basis passes, and may:
    // the inverse transpose of such a matrix is the matrix divided by its squared scale, which
    // gives normals the same direction.
    const Vector3 x = b.x_axis(), y = b.y_axis(), z = b.z_axis();
    const float xx = x.dot(x);
    const float tolerance = 1e-5f * xx;
    return std::abs(y.dot(y) - xx) <= tolerance && std::abs(z.dot(z) - xx) <= tolerance &&
           std::abs(x.dot(y)) <= tolerance && std::abs(y.dot(z)) <= tolerance &&
           std::abs(z.dot(x)) <= tolerance;
}

// What the mesh shaders of a view switch on whatever the material: its lights, shadow, fog, tone and glow.
MeshShaderFeatures view_features(const ViewPass& pass, bool shadowed) {
    MeshShaderFeatures f;
    const int count = std::min<int>(static_cast<int>(pass.lights.size()), kMaxLights);
    // Counts up to the first light that is not directional, so the list has to hold directional
    // lights first. Two directional lights and one omni give 2 here and turn omni_lights on. The
    // count becomes the fixed bound of the shader's first loop and the start of its second.
    while (f.directional_lights < count && pass.lights[f.directional_lights].directional)
        ++f.directional_lights;
    f.omni_lights = f.directional_lights < count;
    f.shadow = shadowed;
    const Environment* env = pass.environment;
    f.fog = env && env->is_fog_enabled();
    f.tonemapper = env ? static_cast<std::uint8_t>(env->get_tonemapper()) : 0;
    // The blurred form wins over the in-place one. It makes the shader write a second output, for
    // which draw_frame attaches a glow picture under the same glow_blur flag.
    f.glow = pass.glow_blur ? 2 : env && env->is_glow_enabled() ? 1 : 0;
    f.adjust = env && env->is_adjustment_enabled();
    return f;
}

// The mesh shaders of a plain lit surface under one sun, built up front so that `is_valid` tells whether
// the mesh shaders build at all.
MeshShaderFeatures sunlit_features() {
    // The constructor builds this set and is_valid looks it up by the same key, so both must keep
    // calling this function.
    MeshShaderFeatures f;
    f.directional_lights = 1;
    f.keeps_angles = true;
    return f;
}

// Alpha has its own factors so that a picture with a transparent background collects coverage:
// alpha 0.5 drawn over 0 gives 0.5, where GL_SRC_ALPHA would give 0.25. Add leaves the alpha of
// the target untouched. Blending stays enabled on return.
void set_blend(BlendMode mode) {
    glEnable(GL_BLEND);
    if (mode == BlendMode::Add)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Creates GL objects right away, so a context must be current. The shadow map, the viewport
// pictures and further mesh programs come later, when first needed.
GlRenderingServer::GlRenderingServer()
    : _canvas_program(std::make_unique<GlProgram>("canvas", kCanvasVertex, kCanvasFragment)),
      _shadow_program(std::make_unique<GlProgram>("shadow", kShadowVertex, kShadowFragment)),
      _cut_out_shadow_program(
          std::make_unique<GlProgram>("cut-out shadow", kCutOutShadowVertex, kCutOutShadowFragment)),
      _blur_program(std::make_unique<GlProgram>("blur", kScreenVertex, kBlurFragment)),
      _glow_add_program(std::make_unique<GlProgram>("glow", kScreenVertex, kGlowAddFragment)) {
    // Multiplying by this one white texel changes nothing, so it is bound wherever there is no
    // texture. draw_world also compares against its id to leave texture reads out of the shader.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &_instance_vbo);

    glGenVertexArrays(1, &_canvas_vao);
    glGenBuffers(1, &_canvas_vbo);
    glGenBuffers(1, &_canvas_ebo);
    // The vertex array records the element buffer binding and the attribute layout, so draw_canvas
    // need only bind it. Attributes start at bytes 0, 8 and 16 of a 32-byte vertex.
    glBindVertexArray(_canvas_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _canvas_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _canvas_ebo);
    const GLsizei stride = kCanvasFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // Has no attributes: kScreenVertex works out its corners from gl_VertexID. The core profile
    // still requires some vertex array to be bound for a draw.
    glGenVertexArrays(1, &_screen_vao);
    // Must run before is_valid, which expects to find this entry.
    mesh_program(sunlit_features());
}

// The GlProgram members delete their own programs after this body ends, so the context has to stay
// current until the whole object is gone.
GlRenderingServer::~GlRenderingServer() {
    for (auto& [id, t] : _targets) release(t);
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        if (m.ebo) glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [key, t] : _textures) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &_white);
    glDeleteBuffers(1, &_instance_vbo);
    glDeleteVertexArrays(1, &_canvas_vao);
    glDeleteBuffers(1, &_canvas_vbo);
    glDeleteBuffers(1, &_canvas_ebo);
    glDeleteVertexArrays(1, &_screen_vao);
    // draw_shadow makes the framebuffer and its texture together, so testing one answers for both.
    if (_shadow_fbo) {
        glDeleteFramebuffers(1, &_shadow_fbo);
        glDeleteTextures(1, &_shadow_depth);
    }
}

// Vouches for one mesh program out of many. Other feature sets are built while drawing, and
// draw_world skips the batches of those that fail.
bool GlRenderingServer::is_valid() const {
    return _mesh_programs.at(sunlit_features().key()).program->is_valid() && _canvas_program->is_valid() &&
           _shadow_program->is_valid() && _cut_out_shadow_program->is_valid() && _blur_program->is_valid() &&
           _glow_add_program->is_valid();
}

// Frees the GL objects and blanks the entry, which stays in the map for its viewport. Names of 0
// are ignored by the glDelete calls, so a target that was drawn into the window can pass through
// here too.
void GlRenderingServer::release(Target& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    if (t.glow) {
        glDeleteTextures(1, &t.glow);
        glDeleteFramebuffers(3, t.glow_fbos);
        glDeleteTextures(3, t.glow_textures);
    }
    // This flag outlives the reset. Losing it on a resize would send the root back to drawing into
    // the window, and a texture that shows it would be left without a picture.
    const bool sampled = t.sampled;
    t = Target();
    t.sampled = sampled;
}

// Returns the viewport's picture, rebuilt if the size changed. The glow pictures go with the old
// one, and make_glow creates them again when needed.
GlRenderingServer::Target& GlRenderingServer::target_for(const ViewPass& pass) {
    Target& t = _targets[pass.viewport];
    // A zero-sized attachment would make the framebuffer incomplete.
    const Vector2i size(std::max(pass.size.x, 1), std::max(pass.size.y, 1));
    // Both parts are tested because a target drawn into the window has a size but no framebuffer.
    if (t.fbo && t.size == size) return t;
    if (t.fbo) release(t);
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
    t.size = size;
    make_color_texture(t.color, size);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    check_framebuffer("picture of a viewport", size);
    return t;
}

// The root draws straight into the window when its picture has the window's size and needs no glow pass:
// a picture of its own would only be copied there at the end of the frame, a whole screen of pixels.
GlRenderingServer::Target* GlRenderingServer::window_target(const ViewPass& pass, Vector2i window,
                                                            bool glow) {
    // A null result sends draw_frame to target_for. The sizes must match exactly, as drawing into
    // the window leaves no later step that could scale.
    if (!pass.root || glow || pass.size != window) return nullptr;
    Target& t = _targets[pass.viewport];
    // Set by texture_for when something shows this viewport: the window's back buffer cannot be
    // sampled, so such a root needs its own picture.
    if (t.sampled) return nullptr;
    // Afterwards fbo is 0, the name of the window's framebuffer in GL, so draw_frame and
    // get_viewport_image can bind target.fbo in both cases.
    if (t.fbo) release(t);
    t.size = window;
    return &t;
}

// Adds the second colour attachment and the three blur pictures. It needs the framebuffer from
// target_for, and a nonzero t.glow means that the whole group exists.
void GlRenderingServer::make_glow(Target& t) {
    if (t.glow) return;
    glGenTextures(1, &t.glow);
    make_color_texture(t.glow, t.size);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, t.glow, 0);
    check_framebuffer("glow picture", t.size);
    glGenFramebuffers(3, t.glow_fbos);
    glGenTextures(3, t.glow_textures);
    // Picture 0 has half the size; 1 and 2 have a quarter, so that draw_glow can read one while it
    // writes the other.
    for (int i = 0; i < 3; ++i) {
        make_color_texture(t.glow_textures[i], glow_size(t.size, i));
        glBindFramebuffer(GL_FRAMEBUFFER, t.glow_fbos[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.glow_textures[i], 0);
        check_framebuffer("blurred glow", glow_size(t.size, i));
    }
}

// Uploads a surface on first use and afterwards finds it by id, without looking for changes, so
// the arrays behind an id are taken as fixed.
const GlRenderingServer::GpuMesh& GlRenderingServer::mesh_for(
    const std::shared_ptr<const MeshSurface>& surface) {
    auto it = _meshes.find(surface->get_id());
    if (it != _meshes.end()) return it->second;
    GpuMesh m;
    m.alive = surface;
    const MeshArrays& a = surface->get_arrays();
    std::vector<float> data;
    data.reserve(a.positions.size() * kVertexFloats);
    // Normals, uvs and colours are read at every position's index, so these arrays must be at
    // least as long as the positions.
    for (std::size_t i = 0; i < a.positions.size(); ++i) {
        const Vector3 p = a.positions[i];
        const Vector3 n = a.normals[i];
        const Vector2 uv = a.uvs[i];
        const Color c = a.colors[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kVertexFloats * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    std::size_t offset = 0;
    // The attributes start at bytes 0, 12, 24 and 32 of a 48-byte vertex.
    for (GLuint attr = 0; attr < 4; ++attr) {
        glEnableVertexAttribArray(attr);
        glVertexAttribPointer(attr, sizes[attr], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizes[attr] * sizeof(float);
    }
    // A divisor of 1 moves these attributes on once per copy instead of once per vertex. Their
    // pointers are left to draw_instances, as the data lives in the shared instance buffer.
    for (GLuint attr = 4; attr <= 9; ++attr) {
        glEnableVertexAttribArray(attr);
        glVertexAttribDivisor(attr, 1);
    }
    // Must happen while the vertex array is bound, since that is what remembers the element
    // buffer. Without indices ebo stays 0, and draw_instances then draws the vertices in order.
    if (!a.indices.empty()) {
        glGenBuffers(1, &m.ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(a.indices.size() * sizeof(std::uint32_t)), a.indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    return _meshes.emplace(surface->get_id(), m).first->second;
}

// Gives the GL name to bind for a texture, uploading it if it is new or changed. Null, empty and
// not yet drawn textures give the white texel, so the result can be bound without a test. flipped,
// if given, turns true for viewport pictures, whose rows run from the bottom up.
unsigned GlRenderingServer::texture_for(const Texture2D* texture, bool* flipped) {
    if (flipped) *flipped = false;
    if (!texture) return _white;
    if (const auto* view = dynamic_cast<const ViewportTexture*>(texture)) {
        auto it = _targets.find(view->get_viewport_id());
        if (it == _targets.end()) return _white;
        Target& shown = it->second;
        if (!shown.color) {
            // Drawn straight into the window: it draws a picture of its own from the next frame on.
            shown.sampled = true;
            return _white;
        }
        if (flipped) *flipped = true;
        return shown.color;
    }
    const auto image = texture->get_image();
    if (!image || image->is_empty()) return _white;
    GpuTexture& t = _textures[texture];
    // The map is keyed by pointer, and a new texture can be allocated where a dead one was,
    // perhaps with the same version number. An expired owner therefore forces an upload even if
    // the versions agree.
    const bool reused = t.id && t.alive.expired();
    if (t.id && !reused && t.version == texture->get_version()) return t.id;
    if (!t.id) glGenTextures(1, &t.id);
    // Renewed on each upload: with the old, expired pointer release_unused would delete the
    // texture at the end of the frame.
    t.alive = texture->weak_from_this();
    t.version = texture->get_version();
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Pixels take four bytes each, so rows meet GL's default unpack alignment of 4. The image's
    // first row lands at v = 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->get_width(), image->get_height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->get_data().data());
    const GLint filter = texture->get_filter() == Texture2D::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture->get_repeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return t.id;
}

// Finds the program of a feature set or builds it. A program that failed to build is kept as well,
// so its error is pushed once and not on every draw; callers have to test is_valid.
GlRenderingServer::MeshProgram& GlRenderingServer::mesh_program(const MeshShaderFeatures& features) {
    MeshProgram& entry = _mesh_programs[features.key()];
    if (entry.program) return entry;
    entry.program =
        std::make_unique<GlProgram>("mesh", mesh_vertex_source(features), mesh_fragment_source(features));
    const GlProgram& p = *entry.program;
    p.use();
    // Uniform values stay with their program, so the texture units are set just once: 0 for
    // albedo, 1 for detail, 2 for the shadow map. draw_world binds to the same units.
    glUniform1i(p.uniform("u_texture"), 0);
    glUniform1i(p.uniform("u_detail"), 1);
    glUniform1i(p.uniform("u_shadow_map"), 2);
    return entry;
}

// Sends everything that stays the same for a whole view; p must already be in use. Uniforms that
// the feature set leaves out have no location, and setting them does nothing.
void GlRenderingServer::set_view_uniforms(const GlProgram& p, const ViewPass& pass, bool shadowed) {
    const glm::mat4 view = to_mat4(pass.camera_transform.affine_inverse());
    glUniformMatrix4fv(p.uniform("u_view"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(p.uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(pass.projection));
    const Environment* env = pass.environment;
    // Without an environment, a little light from all sides keeps unlit faces readable.
    const Color ambient = env ? env->get_ambient_light_color() : Color(0.2f, 0.2f, 0.2f);
    const float ambient_energy = env ? env->get_ambient_light_energy() : 1.0f;
    set_vec3(p, "u_ambient", ambient.r * ambient_energy, ambient.g * ambient_energy,
             ambient.b * ambient_energy);
    const Vector3 eye = pass.camera_transform.origin;
    set_vec3(p, "u_camera_position", eye.x, eye.y, eye.z);
    if (env && env->is_fog_enabled()) {
        const Color f = env->get_fog_light_color();
        const float e = env->get_fog_light_energy();
        glUniform1f(p.uniform("u_fog_density"), env->get_fog_density());
        set_vec3(p, "u_fog_color", f.r * e, f.g * e, f.b * e);
    }
    glUniform1f(p.uniform("u_exposure"), env ? env->get_tonemap_exposure() : 1.0f);
    // One of the tone mappers divides by the square of this value, so it is kept above 0.
    glUniform1f(p.uniform("u_white"), env ? std::max(env->get_tonemap_white(), 1e-3f) : 1.0f);
    if (env && env->is_glow_enabled())
        set_vec3(p, "u_glow", env->get_glow_intensity(), env->get_glow_hdr_threshold(),
                 env->get_glow_bloom());
    if (env && env->is_adjustment_enabled())
        set_vec3(p, "u_adjust", env->get_adjustment_brightness(), env->get_adjustment_contrast(),
                 env->get_adjustment_saturation());

    // The same cap as in view_features, so the directional count compiled into the program never
    // exceeds the count sent here.
    const int count = std::min<int>(static_cast<int>(pass.lights.size()), kMaxLights);
    glUniform1i(p.uniform("u_light_count"), count);
    std::array<float, kMaxLights * 4> colors{};
    std::array<float, kMaxLights * 4> vectors{};
    std::array<float, kMaxLights> attenuation{};
    for (int i = 0; i < count; ++i) {
        const RenderLight& l = pass.lights[i];
        const Vector3 v = l.directional ? l.direction : l.position;
        colors[i * 4 + 0] = l.color.r * l.energy;
        colors[i * 4 + 1] = l.color.g * l.energy;
        colors[i * 4 + 2] = l.color.b * l.energy;
        colors[i * 4 + 3] = l.directional ? 1.0f : 0.0f;
        vectors[i * 4 + 0] = v.x;
        vectors[i * 4 + 1] = v.y;
        vectors[i * 4 + 2] = v.z;
        // The shader divides the distance by this, so it may not be 0. With range 10 and
        // attenuation 2, a surface 4 units away gets (1 - 0.4) squared = 0.36 of the light.
        vectors[i * 4 + 3] = std::max(l.range, 1e-3f);
        attenuation[i] = l.attenuation;
    }
    glUniform4fv(p.uniform("u_light_color"), kMaxLights, colors.data());
    glUniform4fv(p.uniform("u_light_vector"), kMaxLights, vectors.data());
    glUniform1fv(p.uniform("u_light_attenuation"), kMaxLights, attenuation.data());

    if (shadowed) {
        const ShadowMap& shadow = pass.shadow;
        glUniform1i(p.uniform("u_shadow_light"), shadow.light);
        // Clip space (-1..1) to map coordinates (0..1).
        const glm::mat4 to_map =
            glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));
        // The scale acts first: -1 becomes -0.5, then adding 0.5 gives 0. The shader uses the
        // result without dividing by w, so view_projection has to be orthographic.
        const glm::mat4 matrix = to_map * shadow.view_projection;
        glUniformMatrix4fv(p.uniform("u_shadow_matrix"), 1, GL_FALSE, glm::value_ptr(matrix));
        // Moves the lookup one and a half texels off the surface; a texel of 0.02 gives 0.03. It
        // adds to the polygon offset used while the map is drawn.
        glUniform1f(p.uniform("u_shadow_bias"), 1.5f * shadow.texel);
        // The camera looks down its negative z axis. Unit length is needed because the shader
        // takes a dot product with this axis as the depth to compare with the shadow distance.
        const Vector3 forward = (-pass.camera_transform.basis.z_axis()).normalized();
        glUniform4f(p.uniform("u_shadow_reach"), forward.x, forward.y, forward.z, shadow.distance);
    }
}

// Replaces _instance_data with the copies of one batch and reports what it saw of them. before is
// multiplied in from the left: the identity for the world, the light's view and projection for the
// shadow map. draw_instances must follow before the next fill.
GlRenderingServer::CopiesSeen GlRenderingServer::fill_instances(const std::vector<DrawItem>& items,
                                                                const DrawBatch& batch,
                                                                const glm::mat4& before, bool test_angles) {
    _instance_data.clear();
    CopiesSeen seen;
    for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
        const DrawItem& item = items[i];
        if (item.flat_color) seen.flat_color = true;
        // The fourth component is a flag, not an opacity: the shader tests it against 0.5 and
        // takes the opacity from the fragment's own colour. The item's own flat alpha is therefore
        // replaced by 1.
        const Color flat = item.flat_color
                               ? Color(item.flat_color->r, item.flat_color->g, item.flat_color->b, 1.0f)
                               : Color(0, 0, 0, 0);
        auto push = [&](const Transform3D& t, Color c) {
            // One failing copy settles the answer for the batch, so the remaining ones skip the
            // test.
            if (test_angles && seen.keep_angles) seen.keep_angles = keeps_angles(t.basis);
            const glm::mat4 model = before * to_mat4(t);
            const float* f = glm::value_ptr(model);
            _instance_data.insert(_instance_data.end(), f, f + 16);
            _instance_data.insert(_instance_data.end(), {c.r, c.g, c.b, c.a, flat.r, flat.g, flat.b, flat.a});
        };
        // An item with an instance list gives one copy per entry, placed relative to the item and
        // tinted by its colour; three entries add 3 * 24 = 72 floats. An empty list adds none.
        if (item.instances) {
            for (const RenderInstance& inst : *item.instances)
                push(item.transform * inst.transform, item.color * inst.color);
        } else {
            push(item.transform, item.color);
        }
    }
    return seen;
}

// Draws what fill_instances gathered, using the surface of the batch's first item. Program,
// textures, blending and depth state must be set beforehand.
void GlRenderingServer::draw_instances(const DrawItem& first) {
    const auto copies = static_cast<GLsizei>(_instance_data.size() / kInstanceFloats);
    if (copies == 0) return;

    // On first use mesh_for binds buffers and vertex arrays of its own, so it has to run before
    // the binds below.
    const GpuMesh& mesh = mesh_for(first.surface);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instance_vbo);
    // Giving the buffer fresh storage lets GL keep the old data for draws still in progress
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instance_data.size() * sizeof(float)),
                 _instance_data.data(), GL_STREAM_DRAW);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so this follows the bind of _instance_vbo. The six vec4 start at bytes 0 to 80 of a 96-byte
    // copy.
    for (GLuint c = 0; c < 6; ++c)
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(c * 4 * sizeof(float)));
    const GLenum mode = gl_mode(first.surface->get_primitive());
    const auto count = static_cast<GLsizei>(first.surface->get_draw_count());
    if (mesh.ebo)
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, nullptr, copies);
    else
        glDrawArraysInstanced(mode, 0, count, copies);
    ++_stats.draw_calls;
    _stats.primitives += static_cast<std::int64_t>(first.surface->get_primitive_count()) * copies;
}

// Fills the one shadow map that all passes share, so draw_frame calls it right before the pass
// that reads it. It leaves its own framebuffer and viewport bound, and the caller must set both
// again.
void GlRenderingServer::draw_shadow(const ShadowMap& map) {
    if (map.size <= 0) return;
    if (_shadow_size != map.size) {
        if (!_shadow_fbo) {
            glGenFramebuffers(1, &_shadow_fbo);
            glGenTextures(1, &_shadow_depth);
        }
        _shadow_size = map.size;
        glBindTexture(GL_TEXTURE_2D, _shadow_depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, map.size, map.size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Linear filtering of compared depths gives each lookup a soft edge of its own.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With this mode a sampler2DShadow lookup returns the outcome of the comparison, not the
        // depth: 1 where the surface is no farther from the light than what the map holds.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadow_fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadow_depth, 0);
        // There is no colour attachment, and desktop GL counts a framebuffer as incomplete if its
        // draw or read buffer names an attachment that does not exist.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        check_framebuffer("shadow map", Vector2i(map.size, map.size));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _shadow_fbo);
    glViewport(0, 0, map.size, map.size);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys both the scissor and the depth mask, so what an earlier pass left behind could
    // keep old depths in the map.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Comes after the clear, so a light without casters gets an empty map and not the shadows of
    // another pass.
    if (map.batches.empty()) return;
    _cut_out_shadow_program->use();
    glUniform1i(_cut_out_shadow_program->uniform("u_texture"), 0);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // The offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawBatch& batch : map.batches) {
        // The first item speaks for the batch: its surface, material and parameters are used for
        // all the copies, so a batch may only join items that agree in these.
        const DrawItem& first = map.casters[batch.first];
        const SurfaceLook look = first.material->get_look(first.instance_params);
        set_cull(first.material->get_cull_mode());
        const GlProgram& p = look.cut_off > 0.0f ? *_cut_out_shadow_program : *_shadow_program;
        p.use();
        // The plain shadow program has none of these uniforms, so for it these calls do nothing.
        glUniform1f(p.uniform("u_cut_off"), look.cut_off);
        glUniform1f(p.uniform("u_alpha"), look.albedo.a);
        set_vec3(p, "u_uv_scale", look.uv_scale.x, look.uv_scale.y, look.uv_scale.z);
        set_vec3(p, "u_uv_offset", look.uv_offset.x, look.uv_offset.y, look.uv_offset.z);
        glBindTexture(GL_TEXTURE_2D, texture_for(look.albedo_texture));
        // The light's matrix is multiplied in here, on the CPU, which leaves the shader one matrix
        // product per vertex. What the copies report is of no use for depths.
        fill_instances(map.casters, batch, map.view_projection);
        draw_instances(first);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void GlRenderingServer::draw_world(const ViewPass& pass) {
    if (!pass.has_camera || pass.items.empty()) return;
    // A running number for this view. Programs remember the number they last got uniforms for, so
    // each is sent them at most once per view, however many batches use it.
    ++_view;
    const int lights = std::min<int>(static_cast<int>(pass.lights.size()), kMaxLights);
    // The shadowed light may have fallen beyond the cap on lights, and the map may never have been
    // made. In both cases the view is drawn without a shadow.
    const bool shadowed = pass.shadow.light >= 0 && pass.shadow.light < lights && _shadow_fbo;
    if (shadowed) {
        // The map stays on unit 2 for the whole view. Unit 0 is made active again because
        // texture_for binds on the active unit when it uploads.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, _shadow_depth);
        glActiveTexture(GL_TEXTURE0);
    }
    const MeshShaderFeatures view_look = view_features(pass, shadowed);
    const GlProgram* in_use = nullptr;

    for (const DrawBatch& batch : pass.batches) {
        const DrawItem& first = pass.items[batch.first];
        const Material& m = *first.material;
        const SurfaceLook look = m.get_look(first.instance_params);
        // Both textures are fetched before either is bound for the draw, as an upload changes the
        // binding of the active unit.
        const unsigned albedo = texture_for(look.albedo_texture);
        const unsigned detail = texture_for(look.detail_texture);

        MeshShaderFeatures features = view_look;
        features.billboard = static_cast<std::uint8_t>(m.get_billboard_mode());
        features.vertex_color = look.vertex_color;
        // A texture that resolved to the white texel counts as none, so the shader skips a read
        // that would change nothing.
        features.albedo_texture = albedo != _white;
        features.detail_texture = detail != _white;
        features.cut_off = look.cut_off > 0.0f;
        features.lit = m.get_shading_mode() != Material::ShadingMode::Unshaded;
        features.fog = view_look.fog && !m.get_disable_fog();
        // The copies are gathered first: they tell whether some draw in a flat colour and whether their
        // matrices turn normals as they turn positions.
        const bool angles_matter = features.lit && features.billboard == 0;
        // The identity leaves the matrices in world space, which the shader needs for lights and
        // fog. The angle test is skipped where its answer cannot matter.
        const CopiesSeen seen = fill_instances(pass.items, batch, glm::mat4(1.0f), angles_matter);
        features.flat_color = seen.flat_color;
        features.keeps_angles = angles_matter && seen.keep_angles;
        MeshProgram& entry = mesh_program(features);
        if (!entry.program->is_valid()) continue;
        const GlProgram& p = *entry.program;
        if (in_use != &p) {
            p.use();
            in_use = &p;
        }
        if (entry.view != _view) {
            set_view_uniforms(p, pass, shadowed);
            entry.view = _view;
        }

        if (first.pass == DrawPass::NoDepth)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        // See-through surfaces are tested against the depths but do not write their own, so one
        // does not hide another that is drawn after it.
        glDepthMask(first.pass == DrawPass::Opaque ? GL_TRUE : GL_FALSE);
        if (first.pass == DrawPass::Opaque)
            glDisable(GL_BLEND);
        else
            set_blend(m.get_blend_mode());
        set_cull(m.get_cull_mode());

        set_color(p, "u_albedo", look.albedo);
        set_vec3(p, "u_emission", look.emission.r * look.emission_energy,
                 look.emission.g * look.emission_energy, look.emission.b * look.emission_energy);
        if (features.cut_off) glUniform1f(p.uniform("u_cut_off"), look.cut_off);
        if (features.albedo_texture || features.detail_texture) {
            set_vec3(p, "u_uv_scale", look.uv_scale.x, look.uv_scale.y, look.uv_scale.z);
            set_vec3(p, "u_uv_offset", look.uv_offset.x, look.uv_offset.y, look.uv_offset.z);
        }
        // Unit 0 comes second so that it is the active one when the next batch fetches its
        // textures.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, detail);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, albedo);

        draw_instances(first);
        // Counts items, so one item with many instances adds 1 here, while the primitive count
        // includes every copy.
        _stats.objects += static_cast<int>(batch.count);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// Blurs the second output that draw_world wrote and adds it over the picture. make_glow must have
// run for this target. The viewport is left on the stretch rectangle.
void GlRenderingServer::draw_glow(const ViewPass& pass, Target& t) {
    // Down to half and a quarter of the size through filtered copies, each averaging four pixels.
    const Vector2i half = glow_size(t.size, 0);
    const Vector2i quarter = glow_size(t.size, 1);
    // An 800 by 600 picture goes to 400 by 300 and then to 200 by 150, where the blur covers four
    // times the distance per texel at a sixteenth of the pixels.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glReadBuffer(GL_COLOR_ATTACHMENT1);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.glow_fbos[0]);
    glBlitFramebuffer(0, 0, t.size.x, t.size.y, 0, 0, half.x, half.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.glow_fbos[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.glow_fbos[1]);
    glBlitFramebuffer(0, 0, half.x, half.y, 0, 0, quarter.x, quarter.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    // The read buffer is part of the framebuffer's own state. Left on attachment 1, it would make
    // the copy to the window and get_viewport_image read the glow instead of the picture.
    glReadBuffer(GL_COLOR_ATTACHMENT0);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(_screen_vao);
    glActiveTexture(GL_TEXTURE0);
    const GlProgram& blur = *_blur_program;
    blur.use();
    glUniform1i(blur.uniform("u_source"), 0);
    glViewport(0, 0, quarter.x, quarter.y);
    const Vector2 texel(1.0f / float(quarter.x), 1.0f / float(quarter.y));
    // Across into the second quarter picture, then down back into the first.
    for (int axis = 0; axis < 2; ++axis) {
        // A picture may not be read while it is drawn into, so the two quarter pictures take
        // turns: 1 is read into 2, then 2 into 1. The result ends up in 1, which the last step
        // adds.
        glBindFramebuffer(GL_FRAMEBUFFER, t.glow_fbos[axis == 0 ? 2 : 1]);
        glBindTexture(GL_TEXTURE_2D, t.glow_textures[axis == 0 ? 1 : 2]);
        glUniform2f(blur.uniform("u_step"), axis == 0 ? texel.x : 0.0f, axis == 0 ? 0.0f : texel.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.draw_calls;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    // Keeps the added light inside the stretch rectangle, so the bars around it stay black.
    const auto area = gl_rect(pass.stretch_rect, pass.size);
    glViewport(area[0], area[1], area[2], area[3]);
    const GlProgram& add = *_glow_add_program;
    add.use();
    glUniform1i(add.uniform("u_source"), 0);
    glUniform2f(add.uniform("u_pixel"), 1.0f / float(t.size.x), 1.0f / float(t.size.y));
    glBindTexture(GL_TEXTURE_2D, t.glow_textures[1]);
    glEnable(GL_BLEND);
    // Plain addition for the colours; the alpha of the picture is kept.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.draw_calls;
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Draws the submissions in list order, as later ones cover earlier ones without a depth test. It
// works in pixels of the whole picture, so the viewport must span the full target.
void GlRenderingServer::draw_canvas(const ViewPass& pass) {
    if (pass.canvas.empty() || !_canvas_program->is_valid()) return;
    const GlProgram& p = *_canvas_program;
    p.use();
    // The render service's mapping only moves and scales.
    const CanvasTransform& to_picture = pass.canvas_transform;
    glUniform4f(p.uniform("u_stretch"), to_picture.x_axis.x, to_picture.y_axis.y, to_picture.origin.x,
                to_picture.origin.y);
    glUniform2f(p.uniform("u_picture"), float(std::max(pass.size.x, 1)), float(std::max(pass.size.y, 1)));
    glUniform1i(p.uniform("u_texture"), 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_canvas_vao);
    glActiveTexture(GL_TEXTURE0);
    std::vector<float> data;
    for (const CanvasSubmission& sub : pass.canvas) {
        const CanvasDrawList& list = sub.list;
        data.clear();
        data.reserve(list.get_vertices().size() * kCanvasFloats);
        for (const CanvasVertex& v : list.get_vertices())
            data.insert(data.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g,
                                     v.color.b, v.color.a});
        glBindBuffer(GL_ARRAY_BUFFER, _canvas_vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STREAM_DRAW);
        // No bind is needed, because _canvas_vao brings its element buffer with it.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.get_indices().size() * sizeof(std::uint32_t)),
                     list.get_indices().data(), GL_STREAM_DRAW);
        for (const CanvasBatch& b : list.get_batches()) {
            if (b.clipped) {
                // The position takes scale and offset, the size only the scale. With scale 2 and
                // offset (10, 10), a clip at (5, 5) of 20 by 10 becomes (20, 20) of 40 by 20
                // pixels.
                const Rect2 px(to_picture.xform(b.clip.position), to_picture.basis_xform(b.clip.size));
                const auto s = gl_rect(px, pass.size);
                glEnable(GL_SCISSOR_TEST);
                glScissor(s[0], s[1], s[2], s[3]);
            } else {
                // Otherwise the clip of the batch before would still apply.
                glDisable(GL_SCISSOR_TEST);
            }
            set_blend(b.blend);
            bool flipped = false;
            glBindTexture(GL_TEXTURE_2D, texture_for(b.texture.get(), &flipped));
            glUniform1i(p.uniform("u_flip_v"), flipped);
            // GL takes the offset in bytes: a batch that begins at index 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.index_count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(b.first_index * sizeof(std::uint32_t)));
            ++_stats.draw_calls;
            _stats.primitives += b.index_count / 3;
        }
    }
    // The scissor would also cut the copy to the window that may follow.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Frees the GPU copies whose mesh or texture no longer exists. Only weak pointers are held, so the
// caches do not keep anything alive themselves.
void GlRenderingServer::release_unused() {
    std::erase_if(_meshes, [](const auto& entry) {
        const GpuMesh& m = entry.second;
        if (!m.alive.expired()) return false;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        if (m.ebo) glDeleteBuffers(1, &m.ebo);
        return true;
    });
    std::erase_if(_textures, [](const auto& entry) {
        if (!entry.second.alive.expired()) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

// Draws the passes in the order given. A pass that shows another viewport sees what was last drawn
// there, so the pass that draws the viewport has to come first to be seen in the same frame.
void GlRenderingServer::draw_frame(const RenderFrame& frame) {
    ++_stats.frames;
    ++_frame;
    _stats.draw_calls = 0;
    _stats.objects = 0;
    _stats.primitives = 0;
    // Entries of released viewports are freed before any pass runs; ids without a picture are
    // skipped.
    for (ObjectId gone : frame.released) {
        auto it = _targets.find(gone);
        if (it == _targets.end()) continue;
        release(it->second);
        _targets.erase(it);
    }
    const GLenum both[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    // The window's own framebuffer has no numbered colour attachments, so its draw buffer must be
    // named GL_BACK.
    const GLenum window_buffer = GL_BACK;
    const Vector2i window = DisplayServer::get().window_get_size();
    for (const ViewPass& pass : frame.passes) {
        const bool world = pass.has_camera && !pass.items.empty();
        // Comes before the target is bound, as it switches to a framebuffer and viewport of its
        // own.
        if (world && pass.shadow.light >= 0) draw_shadow(pass.shadow);
        const bool glow = world && pass.glow_blur;
        Target* in_window = window_target(pass, window, glow);
        Target& target = in_window ? *in_window : target_for(pass);
        // Marks the picture as drawn in this frame, which get_viewport_image asks for.
        target.frame = _frame;
        if (glow) make_glow(target);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        // Just the first buffer is enabled at this point, so the background colour cleared below
        // does not reach the glow picture, where it would spread as light.
        glDrawBuffers(1, in_window ? &window_buffer : both);
        glViewport(0, 0, target.size.x, target.size.y);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        const Color bg = pass.clear_color;
        const bool letterboxed = pass.stretch_rect != Rect2(0, 0, float(pass.size.x), float(pass.size.y));
        if (letterboxed) {
            // Blackens the whole picture first; the clear below then puts the background into the
            // stretch rectangle alone. For an 800 by 600 pass with the rectangle (0, 75, 800,
            // 450), bars of 75 pixels stay at top and bottom.
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        const auto area = gl_rect(pass.stretch_rect, pass.size);
        // glClear ignores the viewport but obeys the scissor, so this is what limits the
        // background to the rectangle.
        glEnable(GL_SCISSOR_TEST);
        glScissor(area[0], area[1], area[2], area[3]);
        glClearColor(bg.r, bg.g, bg.b, pass.transparent_background ? 0.0f : bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        if (glow) {
            glDrawBuffers(2, both);
            const float nothing[4] = {0, 0, 0, 0};
            // The 1 is a position in the list of draw buffers, so both must be enabled first. The
            // glow has to start from black each frame, as draw_glow spreads whatever it holds.
            glClearBufferfv(GL_COLOR, 1, nothing);
        }
        glViewport(area[0], area[1], area[2], area[3]);
        draw_world(pass);
        if (glow) {
            // Back to one output, or the glow and the canvas would also be drawn into the glow
            // picture.
            glDrawBuffers(1, both);
            draw_glow(pass, target);
        }
        // The world was drawn inside the stretch rectangle, but the canvas transform already maps
        // to pixels of the whole picture.
        glViewport(0, 0, target.size.x, target.size.y);
        draw_canvas(pass);
        if (pass.root && !in_window) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            // Scales if the picture and the window differ in size.
            glBlitFramebuffer(0, 0, target.size.x, target.size.y, 0, 0, window.x, window.y,
                              GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Runs after the last pass, when nothing in this frame needs the freed objects any more.
    release_unused();
}

// Reads a viewport's picture back from the GPU, which waits until its drawing is done. The image
// is empty if the viewport is unknown or was not drawn in the latest frame.
std::shared_ptr<Image> GlRenderingServer::get_viewport_image(ObjectId viewport) {
    auto it = _targets.find(viewport);
    if (it == _targets.end() || it->second.frame != _frame) return std::make_shared<Image>();
    const Target& t = it->second;
    // The cast comes first so that the product is computed in std::size_t and not in int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(t.size.x) * t.size.y * 4);
    // A root drawn into the window reads the window's back buffer, which holds the frame until the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.size.x, t.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    auto image = std::make_shared<Image>(t.size.x, t.size.y, std::move(pixels));
    // glReadPixels starts with the bottom row, so the rows are turned over to put the top one
    // first.
    image->flip_y();
    return image;
}

}  // namespace eng
