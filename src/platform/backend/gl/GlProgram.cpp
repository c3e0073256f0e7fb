/*
 * Builds a GLSL ES program from one source text that holds both stages. The constructor compiles
 * the text twice through Attach, with different macros in front each time, then links; a failure
 * at either step throws with the driver's log. The Set overloads look their uniform up by name and
 * write to whichever program is current, so Use has to come before them.
 */
#include "platform/backend/gl/GlProgram.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Branwick {
namespace {

constexpr std::string_view VertexPrelude = "#define VERTEX\n#define VARYING out\n";
// A shader that reads what lies under it (`FETCHED`) finds it in its output.
constexpr std::string_view FragmentPrelude =
    "#define FRAGMENT\n#define VARYING in\n"
    "#ifdef FETCHED\ninout highp vec4 oColor;\n#else\nout highp vec4 oColor;\n#endif\n";
// GLSL ES gives fragment shaders no default float precision and shadow samplers none in either
// stage, so sources that declare them without one compile only after these lines.
constexpr std::string_view Precisions =
    "precision highp float; precision highp sampler2D; precision highp sampler2DShadow;\n";

}  // namespace

GlProgram::GlProgram(std::string_view defines, std::string_view source) {
    Attach(GL_VERTEX_SHADER, defines, source);
    Attach(GL_FRAGMENT_SHADER, defines, source);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
    }
}

void GlProgram::Attach(GLenum stage, std::string_view defines, std::string_view source) {
    // The order matters: #version must come first, #extension lines in the defines must precede
    // the first declaration, which is in Precisions, and the fragment prelude tests FETCHED, which
    // the defines may set.
    const std::string text = fmt::format("#version 300 es\n{}{}{}{}", defines, Precisions,
                                         stage == GL_VERTEX_SHADER ? VertexPrelude : FragmentPrelude, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    // With no lengths given, GL reads up to the terminating zero, which the joined string has and
    // a string_view need not.
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // Only flagged: it goes with the program.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
    }
}

void GlProgram::Set(const char* uniform, int value) const {
    // An unknown name gives location -1, which glUniform ignores without an error.
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, const Vec2& value) const {
    glUniform2fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    // GL_FALSE because the matrix already lies column by column, its sixteen floats in a row from
    // value[0].x.
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Branwick
