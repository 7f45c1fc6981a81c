/*
 * Looks up texts by language and key, and tells the observers when the language changes. Texts
 * already loaded are neither replaced nor erased, so a reference from getFormatter survives later
 * loads. Misuse during a change is reported, and the call still goes on.
 */
#include "qo/kivo/QOLanguageSwitcher.hpp"

#include "platform/stage/base/Log.hpp"
#include "qo/core/ScopeGuard.hpp"

namespace qo::language {

void Switcher::changeLanguage(const Language& language) {
    stage::check(!changing_);
    changing_ = true;
    // An observer that throws must not leave every later one refused.
    const core::ScopeGuard changed([this] { changing_ = false; });
    // Set before the calls, so that observers that ask for the current language get the new one.
    current_ = language;
    // Adding or removing an observer meanwhile is misuse, but must do no harm.
    for (const auto& [id, observer] : std::map(observers_)) {
        // Skips an observer that an earlier one has removed; one added meanwhile is not in the
        // copy.
        if (observers_.contains(id)) {
            observer(language);
        }
    }
}

const Formatter& Switcher::getFormatter(const Language& language, const std::string& key) const {
    // Static, because a reference to it is returned.
    static const Formatter null("{null}");
    // The language is tested first, because at() throws for one without a dictionary.
    const bool isKnown = hasDictionary(language) && dictionaries_.at(language).contains(key);
    return stage::check(isKnown) ? dictionaries_.at(language).at(key) : null;
}

bool Switcher::addObserver(const std::string& id, Observer observer) {
    stage::check(!changing_);
    return observers_.try_emplace(id, std::move(observer)).second;
}

bool Switcher::removeObserver(const std::string& id) {
    stage::check(!changing_);
    return observers_.erase(id) != 0;
}

void Switcher::loadLanguage(const Language& language, const stage::ValueMap& dictionary) {
    auto& formatters = dictionaries_[language];
    for (const auto& [key, value] : dictionary) {
        formatters.try_emplace(key, value.toText());
    }
}

} // namespace qo::language
