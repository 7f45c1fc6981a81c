#pragma once

#include "platform/stage/base/Object.hpp"
#include "platform/stage/render/GpuHandle.hpp"

#include <string>
#include <string_view>

namespace stage {

/// A pair of shaders in GLSL ES 1.00. The sources are compiled after these declarations:
///
///     both stages      varying vec2 v_point;       where to sample the picture
///                      varying vec4 v_tint;        premultiplied
///     vertex stage     attribute vec4 a_position;  in world points
///                      attribute vec2 a_point;
///                      attribute vec4 a_tint;
///                      uniform mat4 u_projection;
///     fragment stage   vec4 picture(vec2 point);   the texture's colour there, premultiplied
///
/// The fragment stage must give a premultiplied colour, and multiply by `v_tint` last.
class Program : public Object {
public:
    /// Projects the position and hands on the point and the tint.
    static constexpr std::string_view PlainVertexSource = R"(
        void main() {
            gl_Position = u_projection * a_position;
            v_point = a_point;
            v_tint = a_tint;
        })";

    Program(std::string vertexSource, std::string fragmentSource);

    /// Compiles and links now, in place of any earlier build. Without this call that happens at the first
    /// draw. A program that fails is logged with the compiler's message, and draws nothing.
    bool build();

    /// Lets the driver drop what its compiler keeps from the first build on (some megabytes of tables of the
    /// language's built-in functions); the next build makes them again, in a few milliseconds. Needs the
    /// context. Returns whether a program was built since the last call.
    static bool releaseCompiler();

private:
    friend class Renderer;

    /// False when the program cannot be built.
    bool use();

    std::string vertexSource_;
    std::string fragmentSource_;
    GpuHandle handle_;
    bool failed_ = false;
};

} // namespace stage
