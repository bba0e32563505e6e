/*
 * Draws batches of instanced meshes with plain GL calls, lit by one sun and, when asked, with one
 * shadow map. The constructor does the costly work once: it links the shaders, uploads the
 * geometry and sets the shadow uniforms, which stay the same. With a shadow, draw first renders
 * the casters' depths into the map, and the colour pass then reads them through texture unit 1.
 * Construction, drawing and destruction all need the same GL context to be current.
 */
#include "bench/engine/bare_gl_frame.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cassert>

namespace bench {

namespace {

// The version line and the SHADOW define are put in front by compile. i_model takes locations 2 to
// 5, one a column, which upload fills. mat3(i_model) keeps normals perpendicular only for evenly
// scaled models; the fragment shader restores their length.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 i_model;
uniform mat4 u_view_projection;
out vec3 v_normal;
#if SHADOW
out vec3 v_world;
#endif
void main() {
    v_normal = mat3(i_model) * a_normal;
    vec4 world = i_model * vec4(a_position, 1.0);
#if SHADOW
    v_world = world.xyz;
#endif
    gl_Position = u_view_projection * world;
}
)";

// u_sun is the way the light travels and must have unit length. Brightness is 0.3 plus 0.7 times
// how squarely a surface faces the sun: 0.5 gives 0.65, or 0.3 in full shadow. Points farther than
// u_shadow_reach.w along u_shadow_reach.xyz, or outside the map, count as lit. The lookup does not
// divide by w, so the shadow matrix must be orthographic.
constexpr const char* kFragment = R"(
in vec3 v_normal;
#if SHADOW
in vec3 v_world;
#endif
out vec4 frag_color;
uniform vec4 u_color;
uniform vec3 u_sun;
#if SHADOW
uniform mat4 u_shadow_matrix;
uniform float u_shadow_bias;
uniform vec3 u_camera_position;
uniform vec4 u_shadow_reach;
uniform highp sampler2DShadow u_shadow_map;
float lit_fraction(vec3 n) {
    if (dot(v_world - u_camera_position, u_shadow_reach.xyz) > u_shadow_reach.w) return 1.0;
    vec4 p = u_shadow_matrix * vec4(v_world + n * u_shadow_bias, 1.0);
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(u_shadow_map, p.xyz);
}
#endif
void main() {
    vec3 n = normalize(v_normal);
    float facing = max(dot(n, -u_sun), 0.0);
#if SHADOW
    facing *= lit_fraction(n);
#endif
    frag_color = vec4(u_color.rgb * (0.3 + 0.7 * facing), u_color.a);
}
)";

// Depths seen from the sun.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in mat4 i_model;
uniform mat4 u_view_projection;
void main() {
    gl_Position = u_view_projection * i_model * vec4(a_position, 1.0);
}
)";

// Empty, since the shadow pass keeps only depth, which GL writes by itself.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

unsigned compile(GLenum kind, const char* source, bool shadow) {
    const char* version =
        epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    // GLSL wants the version line first, so it goes ahead of the define. The null lengths passed
    // below make GL read each part up to its terminating zero.
    const char* parts[] = {version, shadow ? "#define SHADOW 1\n" : "#define SHADOW 0\n", source};
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    assert(ok && "the baseline's shader compiles");
    return shader;
}

unsigned link(const char* vertex_source, const char* fragment_source, bool shadow) {
    const unsigned vertex = compile(GL_VERTEX_SHADER, vertex_source, shadow);
    const unsigned fragment = compile(GL_FRAGMENT_SHADER, fragment_source, shadow);
    const unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Only marks the shaders: GL keeps them while they are attached and frees them with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

}  // namespace

BareGlFrame::BareGlFrame(const std::vector<Batch>& batches, glm::mat4 view, glm::mat4 projection,
                         glm::vec3 sun, glm::ivec2 size, const Shadow* shadow)
    : _view_projection_value(projection * view), _sun_value(sun), _size(size), _shadowed(shadow != nullptr) {
    _program = link(kVertex, kFragment, _shadowed);
    _view_projection = glGetUniformLocation(_program, "u_view_projection");
    _color = glGetUniformLocation(_program, "u_color");
    _sun = glGetUniformLocation(_program, "u_sun");
    _uploaded = upload(batches);
    if (!shadow) return;

    _shadow_size = shadow->size;
    _shadow_view_projection = shadow->view_projection;
    _depth_program = link(kDepthVertex, kDepthFragment, false);
    _depth_view_projection = glGetUniformLocation(_depth_program, "u_view_projection");
    _casters = upload(shadow->casters);
    glGenTextures(1, &_shadow_map);
    glBindTexture(GL_TEXTURE_2D, _shadow_map);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadow_size, _shadow_size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Compare mode makes the sampler2DShadow lookup test the point's depth against the stored one
    // and return 1 where it is no farther from the sun. Without it the result is undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadow_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadow_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadow_map, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has no colour attachment, so drawing and reading colour are both turned off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    assert(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
           "the shadow map is complete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Clip space (-1..1) to map coordinates (0..1).
    const glm::mat4 to_map = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));
    // Uniforms go to the program in use and stay with it, so these are set just once; draw sets
    // the others.
    glUseProgram(_program);
    glUniformMatrix4fv(glGetUniformLocation(_program, "u_shadow_matrix"), 1, GL_FALSE,
                       glm::value_ptr(to_map * shadow->view_projection));
    glUniform1f(glGetUniformLocation(_program, "u_shadow_bias"), shadow->bias);
    glUniform3fv(glGetUniformLocation(_program, "u_camera_position"), 1,
                 glm::value_ptr(shadow->camera_position));
    glUniform4f(glGetUniformLocation(_program, "u_shadow_reach"), shadow->camera_forward.x,
                shadow->camera_forward.y, shadow->camera_forward.z, shadow->distance);
    // Matches GL_TEXTURE1, where draw_shadow leaves the map bound.
    glUniform1i(glGetUniformLocation(_program, "u_shadow_map"), 1);
    glUseProgram(0);
}

// Each position needs a normal at the same index. The visible batches and the casters both come
// through here, so _triangles adds up both passes.
std::vector<BareGlFrame::Uploaded> BareGlFrame::upload(const std::vector<Batch>& batches) {
    std::vector<Uploaded> uploaded;
    for (const Batch& batch : batches) {
        const eng::MeshArrays& arrays = batch.surface->get_arrays();
        std::vector<float> vertices;
        vertices.reserve(arrays.positions.size() * 6);
        for (std::size_t i = 0; i < arrays.positions.size(); ++i) {
            const eng::Vector3 p = arrays.positions[i];
            const eng::Vector3 n = arrays.normals[i];
            vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        }
        Uploaded u;
        u.index_count = static_cast<int>(arrays.indices.size());
        u.copies = static_cast<int>(batch.models.size());
        u.color = batch.color;
        glGenVertexArrays(1, &u.vao);
        glGenBuffers(3, u.buffers);
        glBindVertexArray(u.vao);
        glBindBuffer(GL_ARRAY_BUFFER, u.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        // The vertex array records this binding, so it has to be made while u.vao is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, u.buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(arrays.indices.size() * sizeof(std::uint32_t)),
                     arrays.indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, u.buffers[2]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.models.size() * sizeof(glm::mat4)),
                     batch.models.data(), GL_STATIC_DRAW);
        for (unsigned column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(2 + column);
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
            // Moves on once a copy instead of once a vertex; the four columns lie 16 bytes apart
            // in a 64-byte matrix.
            glVertexAttribDivisor(2 + column, 1);
        }
        glBindVertexArray(0);
        // Widened before multiplying, so large batches do not overflow int; 36 indices in 10
        // copies add 120.
        _triangles += std::int64_t(u.index_count / 3) * u.copies;
        uploaded.push_back(u);
    }
    return uploaded;
}

BareGlFrame::~BareGlFrame() {
    for (const std::vector<Uploaded>* list : {&_uploaded, &_casters})
        for (const Uploaded& u : *list) {
            glDeleteBuffers(3, u.buffers);
            glDeleteVertexArrays(1, &u.vao);
        }
    glDeleteProgram(_program);
    if (!_shadowed) return;
    glDeleteProgram(_depth_program);
    glDeleteFramebuffers(1, &_shadow_fbo);
    glDeleteTextures(1, &_shadow_map);
}

// Relies on draw having enabled the depth test, without which GL writes no depths.
void BareGlFrame::draw_shadow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadow_fbo);
    glViewport(0, 0, _shadow_size, _shadow_size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more so on slanted faces, to keep a lit surface
    // from shadowing itself. It is switched off below, or the colour pass would be offset too.
    glPolygonOffset(1.5f, 4.0f);
    glUseProgram(_depth_program);
    glUniformMatrix4fv(_depth_view_projection, 1, GL_FALSE, glm::value_ptr(_shadow_view_projection));
    for (const Uploaded& u : _casters) {
        glBindVertexArray(u.vao);
        glDrawElementsInstanced(GL_TRIANGLES, u.index_count, GL_UNSIGNED_INT, nullptr, u.copies);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadow_map);
    glActiveTexture(GL_TEXTURE0);
}

void BareGlFrame::draw() const {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Comes before the colour pass, which reads the map; the framebuffer and viewport it changes
    // are set again right after.
    if (_shadowed) draw_shadow();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _size.x, _size.y);
    glClearColor(0.3f, 0.3f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(_program);
    glUniformMatrix4fv(_view_projection, 1, GL_FALSE, glm::value_ptr(_view_projection_value));
    glUniform3fv(_sun, 1, glm::value_ptr(_sun_value));
    for (const Uploaded& u : _uploaded) {
        glUniform4fv(_color, 1, glm::value_ptr(u.color));
        glBindVertexArray(u.vao);
        glDrawElementsInstanced(GL_TRIANGLES, u.index_count, GL_UNSIGNED_INT, nullptr, u.copies);
    }
    glBindVertexArray(0);
}

}  // namespace bench
