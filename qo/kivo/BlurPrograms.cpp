/*
 * Generates fragment shaders that blur along one axis with Gaussian weights. The weights are
 * computed, merged in pairs if linear sampling is wanted, printed into shader text and registered
 * with the shader manager under a name that later calls find again. A horizontal and a vertical
 * pass together give the full blur.
 */
#include "qo/kivo/BlurPrograms.hpp"

#include "platform/stage/base/Log.hpp"
#include "qo/kivo/ShaderManager.hpp"

#include <span>

namespace qo {
namespace {

struct Tap {
    // Distance from the middle in pixels.
    float offset;
    float weight;
};

/// The middle tap and those of one side, weighted so that both sides and the middle sum to 1.
std::vector<Tap> gaussianTaps(std::size_t radius, float sigma) {
    std::vector<Tap> taps;
    float sum = 0;
    for (std::size_t i = 0; i <= radius; ++i) {
        const auto offset = static_cast<float>(i);
        taps.push_back({offset, 0.3989423f / sigma * std::exp(-0.5f * (offset / sigma) * (offset / sigma))});
        // Side taps count twice, as each is read on both sides of the middle.
        sum += taps.back().weight * (i == 0 ? 1.0f : 2.0f);
    }
    // With radius 1 and sigma 1 the raw weights are about 0.399 and 0.242, their sum 0.883, and
    // the results 0.452 and 0.274.
    for (Tap& tap : taps) {
        tap.weight /= sum;
    }
    return taps;
}

// One read between two pixels stands in for two reads, as a linearly filtered texture blends both.
// Weights 0.2 at offset 1 and 0.1 at 2 become 0.3 at 1.333.
std::vector<Tap> mergedInPairs(const std::vector<Tap>& taps) {
    std::vector<Tap> merged{taps.front()};
    for (std::size_t i = 1; i < taps.size(); i += 2) {
        // With an odd radius the last tap has no partner and keeps its offset.
        const float further = i + 1 < taps.size() ? taps[i + 1].weight : 0;
        const float weight = taps[i].weight + further;
        // Far from the middle both weights can round to 0, which must not be divided by.
        merged.push_back({taps[i].offset + (weight > 0 ? further / weight : 0), weight});
    }
    return merged;
}

std::string fragmentSource(const std::vector<Tap>& taps, stage::Vec2 pixel) {
    std::string source =
        stage::format("void main() {\nvec4 sum = picture(v_point) * %.8f;\n", taps.front().weight);
    for (const auto [offset, weight] : std::span(taps).subspan(1)) {
        for (const stage::Vec2 step : {pixel * offset, pixel * -offset}) {
            source +=
                stage::format("sum += picture(v_point + vec2(%.8f, %.8f)) * %.8f;\n", step.x, step.y, weight);
        }
    }
    return source + "gl_FragColor = sum * v_tint;\n}";
}

stage::Program* blurProgram(const char* direction, stage::Vec2 axis, std::size_t size, std::size_t radius,
                            bool linearSampling, float sigma) {
    // Both are divisors further down, so a zero yields null instead of a shader with infinite
    // numbers.
    if (!stage::check(size > 0 && sigma > 0)) {
        return nullptr;
    }
    // The name has to hold every input that shapes the source, or different blurs would share one
    // program.
    const std::string name =
        stage::format("qo_%s_blur_%zu_%zu_%d_%.6f", direction, size, radius, linearSampling ? 1 : 0, sigma);
    auto& shaders = ShaderManager::getInstance();
    if (!shaders.isAdded(name)) {
        const std::vector<Tap> taps = gaussianTaps(radius, sigma);
        // Dividing by the size turns pixels into texture units: at size 256 one pixel is 1/256.
        shaders.addShader(
            name, std::string(stage::Program::PlainVertexSource),
            fragmentSource(linearSampling ? mergedInPairs(taps) : taps, axis / static_cast<float>(size)));
    }
    return shaders.getProgram(name);
}

} // namespace

stage::Program* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling,
                                            float sigma) {
    return blurProgram("horizontal", {1, 0}, size, radius, linearSampling, sigma);
}

stage::Program* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling,
                                          float sigma) {
    return blurProgram("vertical", {0, 1}, size, radius, linearSampling, sigma);
}

} // namespace qo
