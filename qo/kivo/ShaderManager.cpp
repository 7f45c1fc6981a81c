/*
 * Keeps one shader under each name and hands out its program or a program state; a name has to be
 * added before either is asked for.
 */
#include "qo/kivo/ShaderManager.hpp"

#include "platform/stage/base/Log.hpp"

namespace qo {

ShaderManager& ShaderManager::getInstance() {
    // Allocated once and never deleted, so static destruction at exit does not release the
    // shaders.
    static auto* const instance = new ShaderManager;
    return *instance;
}

void ShaderManager::addShader(const std::string& name, std::string vertexSource, std::string fragmentSource) {
    if (stage::check(!isAdded(name))) {
        shaders_.emplace(name, Shader::create(name, std::move(vertexSource), std::move(fragmentSource)));
    }
}

stage::Program* ShaderManager::getProgram(const std::string& name) {
    return stage::check(isAdded(name)) ? shaders_.at(name)->getProgram() : nullptr;
}

stage::Material* ShaderManager::createProgramState(const std::string& name) {
    return stage::check(isAdded(name)) ? shaders_.at(name)->createProgramState() : nullptr;
}

} // namespace qo
