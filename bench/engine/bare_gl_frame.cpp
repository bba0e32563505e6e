#include "bench/engine/bare_gl_frame.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cassert>

namespace bench {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 i_model;
uniform mat4 u_view_projection;
out vec3 v_normal;
void main() {
    v_normal = mat3(i_model) * a_normal;
    gl_Position = u_view_projection * i_model * vec4(a_position, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec3 v_normal;
out vec4 frag_color;
uniform vec4 u_color;
uniform vec3 u_sun;
void main() {
    float facing = max(dot(normalize(v_normal), -u_sun), 0.0);
    frag_color = vec4(u_color.rgb * (0.3 + 0.7 * facing), u_color.a);
}
)";

unsigned compile(GLenum kind, const char* source) {
    const char* version =
        epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    const char* parts[] = {version, source};
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    assert(ok && "the baseline's shader compiles");
    return shader;
}

}  // namespace

BareGlFrame::BareGlFrame(const std::vector<Batch>& batches, glm::mat4 view, glm::mat4 projection,
                         glm::vec3 sun)
    : _view_projection_value(projection * view), _sun_value(sun) {
    const unsigned vertex = compile(GL_VERTEX_SHADER, kVertex);
    const unsigned fragment = compile(GL_FRAGMENT_SHADER, kFragment);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    _view_projection = glGetUniformLocation(_program, "u_view_projection");
    _color = glGetUniformLocation(_program, "u_color");
    _sun = glGetUniformLocation(_program, "u_sun");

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
            glVertexAttribDivisor(2 + column, 1);
        }
        glBindVertexArray(0);
        _triangles += std::int64_t(u.index_count / 3) * u.copies;
        _uploaded.push_back(u);
    }
}

BareGlFrame::~BareGlFrame() {
    for (Uploaded& u : _uploaded) {
        glDeleteBuffers(3, u.buffers);
        glDeleteVertexArrays(1, &u.vao);
    }
    glDeleteProgram(_program);
}

void BareGlFrame::draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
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
