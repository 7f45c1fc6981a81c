/*
 * Turns the top level of a property list into a map sorted by key, calling toText on each value,
 * and wipes the settings store on request.
 */
#include "Classes/Game/Common/Files.hpp"

#include "platform/stage/storage/PropertyList.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

namespace dizazavaz::common {

std::map<std::string, std::string> loadDataFromFile(const std::string& path) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : stage::readPropertyList(path)) {
        texts.emplace(key, value.toText());
    }
    return texts;
}

void removeUserDefault() {
    stage::SettingsStore::current().deleteFile();
}

} // namespace dizazavaz::common
