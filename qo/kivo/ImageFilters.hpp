#pragma once

#include "platform/stage/render/Image.hpp"

namespace qo::image {

/// Rows become columns.
stage::Image transpose(const stage::Image& image);

/// Blurs the rows and then the columns, each `passes` times, with weights that rise from 1 to `radius` + 1
/// and fall again. Beyond an edge, the edge's pixel repeats.
void tentBlur1D(stage::Image& image, int radius, int passes);

} // namespace qo::image
