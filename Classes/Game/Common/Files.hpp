#pragma once

#include <map>
#include <string>

namespace dizazavaz::common {

/// The dictionary of a property list, with every value as text.
std::map<std::string, std::string> loadDataFromFile(const std::string& path);

/// Deletes the settings store, and with it all of the player's progress.
void removeUserDefault();

} // namespace dizazavaz::common
