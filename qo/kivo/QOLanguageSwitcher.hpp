/*
 * Keeps the dictionaries and the observers in ordered maps, and the current language by value.
 */
#pragma once

#include "qo/kivo/ISwitcher.hpp"

namespace qo::language {

class Switcher : public virtual ISwitcher {
public:
    // Orders languages by code, as a map key needs, in agreement with their equality.
    struct LanguageComparator {
        bool operator()(const Language& left, const Language& right) const {
            return left.getCode() < right.getCode();
        }
    };

    const Language& getCurrentLanguage() const override { return current_; }
    void changeLanguage(const Language& language) override;
    const Formatter& getFormatter(const Language& language, const std::string& key) const override;
    bool addObserver(const std::string& id, Observer observer) override;
    bool removeObserver(const std::string& id) override;
    void loadLanguage(const Language& language, const stage::ValueMap& dictionary) override;

    /// Always empty: which languages are offered is the application's business.
    std::vector<Language> getSupportedLanguages() const override { return {}; }

protected:
    // Also true for a language whose loaded dictionary was empty.
    bool hasDictionary(const Language& language) const { return dictionaries_.contains(language); }

private:
    // In force until the first change, without any observer being told.
    Language current_ = Language::English;
    std::map<Language, std::map<std::string, Formatter>, LanguageComparator> dictionaries_;
    std::map<std::string, Observer> observers_;
    // True while changeLanguage runs; adding, removing or changing again is then reported.
    bool changing_ = false;
};

} // namespace qo::language
