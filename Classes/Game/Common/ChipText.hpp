#pragma once

#include <cstdint>
#include <string>

namespace dizazavaz::common {

/// "999" and "99.999" in full, and above that "100K", "1.05M" or "2.5B" with at most two decimals, which are
/// cut and never rounded.
std::string titleChipsConfig(std::uint64_t amount, bool withDecimals);

} // namespace dizazavaz::common
