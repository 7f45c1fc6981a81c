#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

/// `text` with U+FFFD in place of whatever is not UTF-8, and without control characters other than line
/// feeds. The functions below expect text that has been through here.
std::string printable(std::string_view text);

/// The length in bytes of the first character of `text`, with the combining marks that follow it.
std::size_t firstCharacterLength(std::string_view text);

std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
std::string_view withoutLastCharacter(std::string_view text);
std::string capitalised(std::string_view text);

} // namespace stage
