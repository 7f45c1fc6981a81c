/*
 * Checks that the English and Vietnamese texts match: the same keys, and for each key the same
 * number of arguments. Each language is reduced to pairs of key and count, which are compared in
 * any order.
 */
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/storage/PropertyList.hpp"

#include <gmock/gmock.h>

namespace {

int countPlaceholders(std::string_view format) {
    int count = 0;
    for (std::size_t at = format.find('%'); at != format.npos; at = format.find('%', at + 1)) {
        // Stepping over the second sign keeps it from being counted by itself, so "%d%%" gives 1.
        if (format.substr(at).starts_with("%%")) {
            ++at;
        } else {
            ++count;
        }
    }
    return count;
}

/// Each key of a language, with the number of arguments that its text takes.
std::vector<std::pair<std::string, int>> signaturesOf(const std::string& language) {
    std::vector<std::pair<std::string, int>> signatures;
    for (const auto& [key, value] : stage::readPropertyList(language + ".lproj/strings.plist")) {
        EXPECT_NE(value.toText(), "") << key << " in " << language;
        signatures.emplace_back(key, countPlaceholders(value.toText()));
    }
    return signatures;
}

TEST(Dictionaries, AgreeInKeysAndPlaceholders) {
    const stage::FileSystem files(DICTIONARY_FOLDER);
    const auto english = signaturesOf("en");

    // Two empty lists would agree as well, so one known entry must be there first.
    ASSERT_THAT(english, testing::Contains(testing::Pair("dailygift_day", 1)));
    EXPECT_THAT(signaturesOf("vi"), testing::UnorderedElementsAreArray(english));
}

} // namespace
