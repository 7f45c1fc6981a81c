#pragma once

#include <string>
#include <vector>

namespace qo::language {

/// A text in which each "%" stands for the next argument, and "%%" for the sign itself.
class Formatter {
public:
    explicit Formatter(std::string format) { setFormat(std::move(format)); }

    void setFormat(std::string format);
    const std::string& getFormat() const { return format_; }
    std::size_t getPlaceholderCount() const { return placeholders_; }

    /// Another number of arguments than of placeholders is reported, and gives "_invalid_argument".
    std::string format(const std::vector<std::string>& arguments = {}) const;

private:
    std::string format_;
    std::size_t placeholders_ = 0;
    std::vector<std::string> pieces_; ///< Literal texts, and an empty piece for each placeholder.
};

} // namespace qo::language
