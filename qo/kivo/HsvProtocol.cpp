/*
 * Folds four colour settings into one 4x4 matrix and supplies the shader program that applies it.
 * The setters mark the values as changed, and updateMatrix then composes the partial matrices and
 * copies the result out. The program is registered with the ShaderManager on first use and found
 * by name afterwards.
 */
#include "qo/kivo/HsvProtocol.hpp"

#include "qo/kivo/ShaderManager.hpp"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace qo {
namespace {

using glm::mat4;
using glm::vec3;

constexpr vec3 Luminance{0.3086f, 0.6094f, 0.082f};
constexpr mat4 Identity{1};

constexpr auto ProgramName = "qo_hsv_program";

// The stage's colours are premultiplied, and the matrix is meant for plain ones.
constexpr auto FragmentSource = R"(
    uniform mat4 u_hsv;

    void main() {
        vec4 texel = picture(v_point);
        vec4 shifted = u_hsv * vec4(texel.rgb / max(texel.a, 0.001), 1.0);
        gl_FragColor = vec4(clamp(shifted.rgb, 0.0, 1.0) * texel.a, texel.a) * v_tint;
    })";

mat4 rotation(float radians, vec3 axis) {
    return glm::rotate(Identity, radians, axis);
}

mat4 hueMatrix(float degrees) {
    // Turns the grey axis onto z: (1, 1, 1) becomes (1, 0, 1.414) about x and then (0, 0, 1.732)
    // about y.
    const mat4 greyToZ = rotation(-0.6154797f, {0, 1, 0}) * rotation(0.7853982f, {1, 0, 0});
    // The shear lays the planes of equal luminance level, so that turning about z stays within them.
    const vec3 weights(greyToZ * glm::vec4(Luminance, 1));
    mat4 shear = Identity;
    shear[0].z = weights.x / weights.z;
    shear[1].z = weights.y / weights.z;
    const mat4 into = shear * greyToZ;
    return glm::inverse(into) * rotation(glm::radians(degrees), {0, 0, 1}) * into;
}

mat4 saturationMatrix(float saturation) {
    // Gives s * channel + (1 - s) * luminance; the weights sum to 1, so greys stay as they are.
    return {glm::outerProduct(vec3(1 - saturation), Luminance) + glm::mat3(saturation)};
}

mat4 brightnessMatrix(float brightness) {
    return glm::translate(Identity, vec3(brightness));
}

mat4 contrastMatrix(float contrast) {
    // Scales first and then shifts, so 0.5 stays fixed: with contrast 2, 0.75 becomes 1.5 - 0.5 =
    // 1.
    return glm::scale(brightnessMatrix((1 - contrast) / 2), vec3(contrast));
}

} // namespace

bool HsvProtocol::updateMatrix() {
    if (!std::exchange(dirty_, false)) {
        return false;
    }
    // The rightmost matrix acts first, so contrast also scales the brightness shift.
    const mat4 combined = contrastMatrix(contrast_) * brightnessMatrix(brightness_) *
                          saturationMatrix(saturation_) * hueMatrix(hue_);
    std::copy_n(glm::value_ptr(combined), matrix_.size(), matrix_.begin());
    return true;
}

stage::Material* createHsvProgramState() {
    auto& shaders = ShaderManager::getInstance();
    if (!shaders.isAdded(ProgramName)) {
        shaders.addShader(ProgramName, std::string(stage::Program::PlainVertexSource), FragmentSource);
    }
    return shaders.createProgramState(ProgramName);
}

} // namespace qo
