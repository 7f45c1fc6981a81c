#pragma once

#include "platform/stage/base/Log.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace qo::core {

using stage::format;
using stage::vformat;

/// How the message bridge carries a boolean: "true" or "false".
std::string toString(bool value);

/// True for exactly "true".
bool toBool(std::string_view text);

/// Six significant digits, in the shorter of fixed and exponent form.
std::string toString(float value);

/// Lowers A to Z and leaves every other byte alone.
std::string str_tolower(std::string text);

/// The pieces between the delimiters, empty ones included; there is always at least one. An empty delimiter
/// does not split.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

} // namespace qo::core
