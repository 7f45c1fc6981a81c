#pragma once

#include <string>

namespace qo::language {

/// A language, known by its code. The codes are our own, and not all of them are those of ISO 639-1.
class Language {
public:
    static const Language China;
    static const Language English;
    static const Language Frane;
    static const Language German;
    static const Language Indonesia;
    static const Language Italya;
    static const Language Japan;
    static const Language Korean;
    static const Language Portuguese;
    static const Language Russian;
    static const Language Spanish;
    static const Language Thailand;
    static const Language Vietnamese;

    explicit Language(std::string code) : code_(std::move(code)) {}
    static Language create(std::string code) { return Language(std::move(code)); }

    const std::string& getCode() const { return code_; }

    bool operator==(const Language&) const = default;

private:
    std::string code_;
};

} // namespace qo::language
