#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

/// `text` with U+FFFD in place of whatever is not UTF-8, and without control characters other than line
/// feeds. The functions below expect text that has been through here.
std::string printable(std::string_view text);

/// Whether the code point belongs to the character before it: a combining mark, or what makes one picture of
/// several, such as a joiner, a variation selector or a skin tone. What follows a joiner belongs there too.
bool continuesCharacter(char32_t code);
inline constexpr char32_t Joiner = U'\u200d';

/// The length in bytes of the first character of `text`, with whatever continues it.
std::size_t firstCharacterLength(std::string_view text);

std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
std::string_view withoutLastCharacter(std::string_view text);
std::string capitalised(std::string_view text);

} // namespace stage
