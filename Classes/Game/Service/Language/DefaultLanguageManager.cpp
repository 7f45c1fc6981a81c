/*
 * Loads the dictionaries, picks the language to start in, and keeps the choice in the settings
 * store. `initialize` has to run before any text is asked for. Lookups then take the formatter for
 * the current language from the inherited switcher, so a change of language shows in the next
 * lookup.
 */
#include "Classes/Game/Service/Language/DefaultLanguageManager.hpp"

#include "platform/stage/storage/PropertyList.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/system/Device.hpp"

using qo::language::Language;

namespace {

constexpr auto LaunchNumberKey = "KEY_GAME_OPEN_COUNT";
constexpr auto LanguageKey = "KEY_LANGUAGE";

} // namespace

qo::core::Task<bool> DefaultLanguageManager::initialize() {
    // Comes first, because `hasDictionary` below judges by what has been loaded.
    loadDictionaries();

    auto& store = stage::SettingsStore::current();
    // A store without the counter reads as 1, so a new install counts as a first launch.
    const bool isFirstLaunch = store.getInt(LaunchNumberKey, 1) == 1;
    const Language wanted(isFirstLaunch ? stage::Device::current().languageCode()
                                        : store.getText(LanguageKey, "en"));
    // This also stores the outcome. If the device's language has no dictionary, English is stored,
    // and later launches start from that.
    changeLanguage(hasDictionary(wanted) ? wanted : Language::English);
    store.increment(LaunchNumberKey, 1);
    store.flush();
    co_return true;
}

std::string DefaultLanguageManager::getFormat(const std::string& key) const {
    return getFormatter(getCurrentLanguage(), key).getFormat();
}

std::string DefaultLanguageManager::getText(const std::string& key,
                                            const std::vector<std::string>& arguments) const {
    return getFormatter(getCurrentLanguage(), key).format(arguments);
}

void DefaultLanguageManager::changeLanguage(const Language& language) {
    // The base is named because a plain call would come back to this override without end.
    Switcher::changeLanguage(language);
    auto& store = stage::SettingsStore::current();
    store.setText(LanguageKey, language.getCode());
    store.flush();
}

void DefaultLanguageManager::loadDictionary(const Language& language, const std::string& code) {
    loadLanguage(language, readDictionary(code));
}

stage::ValueMap DefaultLanguageManager::readDictionary(const std::string& code) {
    return stage::readPropertyList("configs/" + code + ".lproj/strings.plist");
}

void DefaultLanguageManager::loadDictionaries() {
    // Both are read before either is loaded, since each may have to serve for the other. An empty
    // map is the sign of a failed read; if both are empty, both languages stay without texts.
    const stage::ValueMap english = readDictionary("en");
    const stage::ValueMap vietnamese = readDictionary("vi");
    // A dictionary that is missing or damaged has been reported. Words of the other language say more than
    // a "{null}" for every text.
    loadLanguage(Language::English, english.empty() ? vietnamese : english);
    loadLanguage(Language::Vietnamese, vietnamese.empty() ? english : vietnamese);
}
