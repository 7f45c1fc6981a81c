#pragma once

#include "platform/stage/render/Material.hpp"
#include "qo/kivo/NodeUtils.hpp"

namespace qo {

/// The sources of a program, which it keeps in the engine's cache and rebuilds with the renderer.
class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    static std::unique_ptr<Shader> create(std::string name, std::string vertexSource,
                                          std::string fragmentSource);

    /// The program is compiled when it is first drawn with.
    stage::Program* getProgram();

    stage::Material* createProgramState();

    /// Builds the cached program anew, if there is one. A failure is reported.
    void rebind() const;

private:
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    UniqueListener recreation_;
};

} // namespace qo
