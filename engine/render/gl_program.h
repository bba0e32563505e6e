#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

/// A linked pair of GLSL shaders. The sources are written in the common subset of GLSL 3.30 core and
/// GLSL ES 3.00; the version line is prepended here for the context in use.
class GlProgram {
public:
    /// Compiles and links; on failure the program is invalid and the compiler's log is pushed as an error.
    GlProgram(std::string_view name, std::string_view vertex_source, std::string_view fragment_source);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Whether it linked.
    bool is_valid() const { return _id != 0; }
    /// Makes it the program in use.
    void use() const;
    /// The location of a uniform (-1 when the shader has none of that name; setting -1 does nothing).
    int uniform(const std::string& name) const;

private:
    unsigned _id = 0;
    mutable std::unordered_map<std::string, int> _uniforms;
};

}  // namespace eng
