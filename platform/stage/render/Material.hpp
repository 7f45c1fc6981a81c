#pragma once

#include "platform/stage/base/Geometry.hpp"
#include "platform/stage/render/Program.hpp"

#include <array>
#include <functional>
#include <map>
#include <variant>
#include <vector>

namespace stage {

/// Column by column.
using Matrix4 = std::array<float, 16>;

using Uniform = std::variant<float, Vec2, Matrix4>;

/// A program with values for its uniforms. What is drawn with one material in a row is one batch, and
/// shares the values that it has when the batch is sent.
class Material : public Object {
public:
    /// The values of the uniforms at one moment, by name.
    using Values = std::vector<std::pair<std::string, Uniform>>;

    explicit Material(Program& program) : program_(&program) {}

    Program& program() const { return *program_; }

    void setUniform(std::string name, Uniform value);

    /// `source` is asked each time the material is applied.
    void bindUniform(std::string name, std::function<Uniform()> source);

private:
    friend class Renderer;

    /// Asks every source now.
    Values values() const;
    static void apply(unsigned programName, const Values& values);

    Ref<Program> program_;
    std::map<std::string, std::function<Uniform()>> uniforms_;
};

} // namespace stage
