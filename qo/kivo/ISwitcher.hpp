#pragma once

#include "platform/stage/base/Value.hpp"
#include "qo/kivo/Language.hpp"
#include "qo/kivo/QOLanguageFormatter.hpp"

#include <functional>

namespace qo::language {

/// The dictionaries, the current language, and those who follow it.
class ISwitcher {
public:
    using Observer = std::function<void(const Language&)>;

    virtual ~ISwitcher() = default;

    virtual const Language& getCurrentLanguage() const = 0;

    /// Calls the observers in the order of their ids as texts. The language need not have a dictionary.
    virtual void changeLanguage(const Language& language) = 0;

    /// A missing language or key is reported, and gives the formatter of "{null}".
    virtual const Formatter& getFormatter(const Language& language, const std::string& key) const = 0;

    /// False, and nothing changes, when the id is taken.
    virtual bool addObserver(const std::string& id, Observer observer) = 0;
    virtual bool removeObserver(const std::string& id) = 0;

    /// A key that the language already has keeps its text.
    virtual void loadLanguage(const Language& language, const stage::ValueMap& dictionary) = 0;

    virtual std::vector<Language> getSupportedLanguages() const = 0;
};

} // namespace qo::language
