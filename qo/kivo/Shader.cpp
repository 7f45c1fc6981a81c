/*
 * Hands out the program for a pair of sources, adding it to the engine's cache under the shader's
 * name on demand. The same step subscribes to the recreation of the renderer, upon which the
 * cached program is built again. Materials made here share that program.
 */
#include "qo/kivo/Shader.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/input/EventBus.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/render/Renderer.hpp"

namespace qo {

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)) {}

std::unique_ptr<Shader> Shader::create(std::string name, std::string vertexSource,
                                       std::string fragmentSource) {
    return std::make_unique<Shader>(std::move(name), std::move(vertexSource), std::move(fragmentSource));
}

stage::Program* Shader::getProgram() {
    auto& cache = stage::ProgramCache::current();
    // A program already cached under this name is used as it is, whatever sources this shader
    // holds.
    if (cache.find(name_) == nullptr) {
        cache.add(name_, *stage::make<stage::Program>(vertexSource_, fragmentSource_));
        // Here and not in the constructor: a shader can outlive the engine whose cache and events it used.
        constexpr int BeforeTheGame = -1;
        // Assigning drops an earlier subscription. The callback uses this object, so it must end
        // with the shader, as the member ensures.
        recreation_ = make_unique_listener(stage::EventBus::current().subscribe(
            std::string(stage::RendererRecreatedEvent), BeforeTheGame, [this] { rebind(); }));
    }
    return cache.find(name_);
}

stage::Material* Shader::createProgramState() {
    return stage::make<stage::Material>(*getProgram());
}

void Shader::rebind() const {
    // With no cached program there is nothing to rebuild; getProgram adds one when asked.
    if (stage::Program* program = stage::ProgramCache::current().find(name_)) {
        stage::check(program->build());
    }
}

} // namespace qo
