/*
 * Builds a GL program from a vertex and a fragment source and hands out its uniform locations. The
 * constructor compiles both stages behind a version line and links them; the id is set only if all
 * of that works, so an id of 0 stands for failure in the other methods. A GL context must be
 * current from construction to destruction.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/log.h"

namespace eng {

namespace {

// GLSL wants the version directive ahead of all other code, so the sources must not carry one. ES
// fragment shaders have no default precision for floats, which is why one is set there.
std::string version_line() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

// Returns 0 after pushing the compiler's log, so callers need only test the id.
GLuint compile(std::string_view name, GLenum stage, std::string_view source) {
    // The copy also ends the text with a zero, which glShaderSource needs when no length is given
    // and a string_view does not promise.
    const std::string text = version_line() + std::string(source);
    const char* ptr = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        push_error(str("[render] The ", name, " ", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                       " shader does not compile: ", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertex_source,
                     std::string_view fragment_source) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertex_source);
    // Both stages are compiled before either result is tested, so one run reports the errors of
    // both.
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment_source);
    if (vs && fs) {
        GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok) {
            _id = program;
        } else {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            push_error(str("[render] The ", name, " shaders do not link: ", log));
            glDeleteProgram(program);
        }
    }
    // GL keeps an attached shader alive until its program is deleted, so this drops just our hold
    // on it. If the other stage failed, the shader is freed right here.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

void GlProgram::use() const {
    glUseProgram(_id);
}

// Answers of -1 are cached as well, so a uniform the compiler removed is asked for once.
int GlProgram::uniform(const std::string& name) const {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    const int location = _id ? glGetUniformLocation(_id, name.c_str()) : -1;
    _uniforms.emplace(name, location);
    return location;
}

}  // namespace eng
