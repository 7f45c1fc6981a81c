#pragma once

#include "qo/kivo/Shader.hpp"

namespace qo {

/// The process's shaders by name. A name that is taken, or unknown, is reported and gives nothing.
class ShaderManager {
public:
    static ShaderManager& getInstance();

    void addShader(const std::string& name, std::string vertexSource, std::string fragmentSource);
    bool isAdded(const std::string& name) const { return shaders_.contains(name); }

    stage::Program* getProgram(const std::string& name);
    stage::Material* createProgramState(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

} // namespace qo
