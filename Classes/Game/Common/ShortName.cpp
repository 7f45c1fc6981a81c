/*
 * Shortens the printable form of a name, by bytes or by characters, and marks a cut.
 */
#include "Classes/Game/Common/ShortName.hpp"

#include "platform/stage/text/Utf8.hpp"

namespace dizazavaz::common {
namespace {

std::string marked(std::string_view kept, std::string_view whole) {
    return std::string(kept) + (kept.size() < whole.size() ? ".." : "");
}

} // namespace

std::string shortNameByBytes(std::string_view name, std::size_t limit) {
    const std::string whole = stage::printable(name);
    std::string_view kept = stage::firstCharacters(whole, limit);
    // A character can take several bytes, so the first cut may still be too long. With a limit of
    // 4, three characters of 2 bytes each lose one; the ".." comes on top of the limit.
    while (kept.size() > limit) {
        kept = stage::withoutLastCharacter(kept);
    }
    return marked(kept, whole);
}

std::string shortNameByCharacters(std::string_view name, std::size_t limit) {
    const std::string whole = stage::printable(name);
    return marked(stage::firstCharacters(whole, limit), whole);
}

} // namespace dizazavaz::common
