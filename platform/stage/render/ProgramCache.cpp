/*
 * Pairs one shared vertex source with two fragment sources to make the stage's own materials, and
 * looks up programs added by name.
 */
#include "platform/stage/render/ProgramCache.hpp"

namespace stage {
namespace {

constexpr const char* PlainFragmentSource = "void main() { gl_FragColor = picture(v_point) * v_tint; }";

// The weights add up to 1, so white stays white, and a weighted sum of premultiplied channels is
// itself premultiplied.
constexpr const char* GreyScaleFragmentSource = R"(
    void main() {
        vec4 color = picture(v_point) * v_tint;
        gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
    })";

Material* makeMaterial(const char* fragmentSource) {
    return make<Material>(*make<Program>(std::string(Program::PlainVertexSource), fragmentSource));
}

} // namespace

ProgramCache::ProgramCache()
    : plain_(makeMaterial(PlainFragmentSource)), greyScale_(makeMaterial(GreyScaleFragmentSource)) {}

Program* ProgramCache::find(std::string_view name) const {
    return findIn(programs_, name);
}

} // namespace stage
