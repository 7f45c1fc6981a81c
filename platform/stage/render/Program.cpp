/*
 * Builds a GL program from two sources, each put after a prelude that declares what all programs
 * share. Building waits until the program is first used, and a failure is remembered, so that
 * later uses give up at once. One flag, common to all programs, tells whether the shader compiler
 * has been at work since it was last released.
 */
#include "platform/stage/render/Program.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Attribute.hpp"
#include "platform/stage/render/LevelChoice.hpp"
#include "platform/stage/render/Renderer.hpp"

#include <GLES2/gl2.h>

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace stage {
namespace {

bool compilerHeld = false;

// The line directive at the end restarts the count, so that the driver's messages number the lines
// of the program's own source.
constexpr const char* VertexPrelude = R"(
    attribute vec4 a_position;
    attribute vec2 a_point;
    attribute vec4 a_tint;
    uniform mat4 u_projection;
    varying vec2 v_point;
    varying vec4 v_tint;
#line 1
)";

// Every program samples its picture with the one bias that the levels' choice reckons with.
const std::string& fragmentPrelude() {
    static const std::string prelude = [] {
        // `to_chars` writes a decimal point whatever the locale, as GLSL needs, but no closing
        // null, so the length is taken from `end`.
        std::array<char, 16> bias{};
        const char* const end = std::to_chars(bias.data(), bias.data() + bias.size(), levels::Bias).ptr;
        return std::string(R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
#else
    precision mediump float;
#endif
    uniform sampler2D u_picture;
    varying vec2 v_point;
    varying vec4 v_tint;
    vec4 picture(vec2 point) { return texture2D(u_picture, point, )") +
               std::string(bias.data(), static_cast<std::size_t>(end - bias.data())) + R"(); }
#line 1
)";
    }();
    return prelude;
}

/// Whether a shader or a program passed its step. If not, the driver's message is logged.
bool passed(GLuint name, GLenum step, decltype(&glGetShaderiv) query, decltype(&glGetShaderInfoLog) explain) {
    // Starts as false, so a query that writes nothing counts as a failure.
    GLint status = GL_FALSE;
    query(name, step, &status);
    if (status == GL_FALSE) {
        std::array<char, 1024> message{};
        explain(name, message.size(), nullptr, message.data());
        log(LogLevel::Error, StageTag, format("A drawing program cannot be built: %s", message.data()));
    }
    return status != GL_FALSE;
}

bool attach(GLuint program, GLenum kind, const char* prelude, const std::string& source) {
    // Once attached, a shader that is deleted is only marked by GL, and lives on until the program
    // lets go of it. The handle can therefore end with this function, before the link.
    const GpuHandle shader(glCreateShader(kind), glDeleteShader);
    const std::array parts{prelude, source.c_str()};
    glShaderSource(shader.name(), parts.size(), parts.data(), nullptr);
    glCompileShader(shader.name());
    glAttachShader(program, shader.name());
    return passed(shader.name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

bool link(GLuint program) {
    // Locations take effect only at the next link, so they are bound before it. The same ones in
    // every program let one vertex layout serve them all.
    glBindAttribLocation(program, attribute::Position, "a_position");
    glBindAttribLocation(program, attribute::Point, "a_point");
    glBindAttribLocation(program, attribute::Tint, "a_tint");
    glLinkProgram(program);
    return passed(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

} // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

bool Program::build() {
    Renderer::current().requireContext();
    GpuHandle program(glCreateProgram(), glDeleteProgram);
    // Set before compiling, so that a build that fails also leaves the compiler to be released.
    compilerHeld = true;
    // Stops at the first step that fails, and so logs only that one.
    failed_ = !attach(program.name(), GL_VERTEX_SHADER, VertexPrelude, vertexSource_) ||
              !attach(program.name(), GL_FRAGMENT_SHADER, fragmentPrelude().c_str(), fragmentSource_) ||
              !link(program.name());
    // After a failure the handle is left empty, even if an earlier build had filled it.
    handle_ = failed_ ? GpuHandle() : std::move(program);
    return !failed_;
}

// Clears the flag as it reads it, so a second call with no build between does nothing and returns
// false. GL allows compiling again after a release.
bool Program::releaseCompiler() {
    if (!std::exchange(compilerHeld, false)) {
        return false;
    }
    glReleaseShaderCompiler();
    return true;
}

bool Program::use() {
    // A failed program is not tried again here; only a direct call of `build` does that.
    if (!handle_ && (failed_ || !build())) {
        return false;
    }
    glUseProgram(handle_.name());
    return true;
}

} // namespace stage
