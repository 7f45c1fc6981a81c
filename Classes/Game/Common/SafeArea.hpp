#pragma once

#include "qo/core/Platform.hpp"

namespace dizazavaz::common {

/// The platform's safe inset, or zeros when it gives no readable answer.
qo::core::SafeInset safeInset();

/// How far the controls at either side move inwards: the mean of the left and the right inset.
float safeSideMargin();

} // namespace dizazavaz::common
