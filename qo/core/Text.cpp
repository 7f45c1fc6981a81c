/*
 * Small conversions between text and plain values, and a splitter that works on views and copies
 * only the finished pieces.
 */
#include "qo/core/Text.hpp"

namespace qo::core {

std::string toString(bool value) {
    return value ? "true" : "false";
}

bool toBool(std::string_view text) {
    return text == "true";
}

std::string toString(float value) {
    return format("%g", value);
}

std::string str_tolower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // Each round cuts off the text before the next delimiter, so "a,,b" at "," gives "a", "" and
    // then the rest, "b". The rest is added even if empty, so "a," gives "a" and "".
    while (!delimiter.empty()) {
        const std::size_t end = text.find(delimiter);
        if (end == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace qo::core
