/*
 * Turns arbitrary bytes into valid UTF-8, and measures and cuts such text by the characters a
 * reader sees. Counting and cutting step through the text with one function that finds where the
 * first character ends. It decodes without checks, so the text must have been made printable
 * first. Lengths are in bytes, counts in characters.
 */
#include "platform/stage/text/Utf8.hpp"

#include <utf8cpp/utf8.h>

#include <iterator>
#include <locale>

namespace stage {
namespace {

// The cast matters where char is signed: the bytes of a multi-byte sequence are negative there,
// and would pass for control characters.
constexpr bool isControl(char byte) {
    return (static_cast<unsigned char>(byte) < ' ' && byte != '\n') || byte == '\x7f';
}

constexpr bool isRegionalIndicator(char32_t code) {
    return code >= U'\U0001f1e6' && code <= U'\U0001f1ff';
}

} // namespace

bool continuesCharacter(char32_t code) {
    return (code >= U'\u0300' && code <= U'\u036f') || code == Joiner || code == U'\ufe0e' ||
           code == U'\ufe0f' || code == U'\u20e3' || (code >= U'\U0001f3fb' && code <= U'\U0001f3ff') ||
           (code >= U'\U000e0020' && code <= U'\U000e007f');
}

std::string printable(std::string_view text) {
    // The line feed ends a sequence that was cut short, which would otherwise be an error and not be
    // replaced.
    std::string result = utf8::replace_invalid(std::string(text) + '\n');
    result.pop_back();
    std::erase_if(result, isControl);
    return result;
}

std::size_t firstCharacterLength(std::string_view text) {
    auto end = text.begin();
    char32_t previous = 0;
    // Two regional indicators make one flag.
    for (int indicators = 0; end != text.end();) {
        const char32_t code = utf8::unchecked::peek_next(end);
        indicators += isRegionalIndicator(code) ? 1 : 0;
        // The first code point is taken whatever it is, so only an empty text gives 0 and the
        // callers' loops move on. An e with U+0301 gives 1 + 2 = 3 bytes. Of three regional
        // indicators the third brings the count to 3 and is left out, which gives 8 bytes.
        const bool joins = end == text.begin() || continuesCharacter(code) || previous == Joiner ||
                           (indicators == 2 && isRegionalIndicator(code));
        if (!joins) {
            break;
        }
        previous = utf8::unchecked::next(end);
    }
    return static_cast<std::size_t>(end - text.begin());
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        text.remove_prefix(firstCharacterLength(text));
    }
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        end += firstCharacterLength(text.substr(end));
    }
    return text.substr(0, end);
}

// Walks from the front, since where a character starts depends on what comes before it. An empty
// text stays empty.
std::string_view withoutLastCharacter(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t next = 0; next < text.size(); next += firstCharacterLength(text.substr(next))) {
        last = next;
    }
    return text.substr(0, last);
}

// Maps code point to code point, so the number of them stays, but the length in bytes may change.
std::string capitalised(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    std::u32string codes = utf8::utf8to32(text);
    for (char32_t& code : codes) {
        code = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(code), unicode));
    }
    return utf8::utf32to8(codes);
}

} // namespace stage
