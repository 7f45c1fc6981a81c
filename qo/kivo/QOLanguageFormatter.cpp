/*
 * Splits a format once into literal pieces and empty ones, which mark the placeholders, so that
 * formatting is a single pass over the pieces.
 */
#include "qo/kivo/QOLanguageFormatter.hpp"

#include "platform/stage/base/Log.hpp"

namespace qo::language {

void Formatter::setFormat(std::string format) {
    format_ = std::move(format);
    placeholders_ = 0;
    pieces_.clear();
    for (std::size_t i = 0; i < format_.size(); ++i) {
        const bool isEscape = format_.compare(i, 2, "%%") == 0;
        if (format_[i] == '%' && !isEscape) {
            ++placeholders_;
            pieces_.emplace_back();
            continue;
        }
        // Starts a new literal after a placeholder, so a literal is never empty: "50%% of %" gives
        // "50% of " and one empty piece.
        if (pieces_.empty() || pieces_.back().empty()) {
            pieces_.emplace_back();
        }
        pieces_.back() += format_[i];
        i += isEscape ? 1 : 0;
    }
}

std::string Formatter::format(const std::vector<std::string>& arguments) const {
    // Keeps the iterator below in range, as there is then one argument for each empty piece.
    if (!stage::check(arguments.size() == placeholders_)) {
        return "_invalid_argument";
    }
    std::string text;
    auto argument = arguments.begin();
    for (const std::string& piece : pieces_) {
        text += piece.empty() ? *argument++ : piece;
    }
    return text;
}

} // namespace qo::language
