#pragma once

#include <string>
#include <string_view>

namespace dizazavaz::common {

/// A name of up to `limit` bytes as it is; of a longer one, the whole characters that fit, and "..".
std::string shortNameByBytes(std::string_view name, std::size_t limit);

/// A name of up to `limit` characters as it is; of a longer one, that many, and "..".
std::string shortNameByCharacters(std::string_view name, std::size_t limit);

} // namespace dizazavaz::common
