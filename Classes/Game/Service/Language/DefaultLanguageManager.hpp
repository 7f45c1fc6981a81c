#pragma once

#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/base/Value.hpp"
#include "qo/kivo/QOLanguageSwitcher.hpp"

/// English and Vietnamese. The first launch follows the device, and later ones the player's last choice; a
/// language without a dictionary gives way to English. A dictionary that cannot be read borrows the other's.
class DefaultLanguageManager : public ILanguageManager, public qo::language::Switcher {
public:
    qo::core::Task<bool> initialize() override;
    void destroy() override {}

    std::string getFormat(const std::string& key) const override;
    std::string getText(const std::string& key, const std::vector<std::string>& arguments) const override;

    /// Also stores the choice.
    void changeLanguage(const qo::language::Language& language) override;

    void loadDictionary(const qo::language::Language& language, const std::string& code);

private:
    static stage::ValueMap readDictionary(const std::string& code);

    /// Both languages, each from its own dictionary or, where that cannot be read, from the other's.
    void loadDictionaries();
};
