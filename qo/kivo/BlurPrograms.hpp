#pragma once

#include "platform/stage/render/Program.hpp"

/// The two halves of a Gaussian blur. Each program is built once for its arguments.
namespace qo {

/// `size` is the texture's extent in pixels along the blur, and `radius` how many of them it reaches to each
/// side. Linear sampling halves the taps by reading between two pixels at a time.
stage::Program* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling,
                                            float sigma);
stage::Program* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling,
                                          float sigma);

} // namespace qo
