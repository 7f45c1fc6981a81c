/*
 * Keeps each uniform as a function under its name, so that a fixed value and a bound source take
 * the same path. The sources are all asked at one moment, and what they gave is sent to GL as a
 * separate step.
 */
#include "platform/stage/render/Material.hpp"

#include <GLES2/gl2.h>

namespace stage {
namespace {

struct UniformWriter {
    GLint location;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Matrix4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, value.data()); }
};

} // namespace

void Material::setUniform(std::string name, Uniform value) {
    bindUniform(std::move(name), [value] { return value; });
}

void Material::bindUniform(std::string name, std::function<Uniform()> source) {
    uniforms_[std::move(name)] = std::move(source);
}

Material::Values Material::values() const {
    Values values;
    values.reserve(uniforms_.size());
    for (const auto& [name, source] : uniforms_) {
        values.emplace_back(name, source());
    }
    return values;
}

// GL sets uniforms on the program in use, so `programName` must be current. A name that the
// program lacks gets location -1, which GL ignores.
void Material::apply(unsigned programName, const Values& values) {
    for (const auto& [name, value] : values) {
        std::visit(UniformWriter{glGetUniformLocation(programName, name.c_str())}, value);
    }
}

} // namespace stage
