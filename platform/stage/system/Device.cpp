#include "platform/stage/system/Device.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/system/Process.hpp"

#include <algorithm>
#include <cstdlib>

namespace stage {
namespace {

constexpr std::string_view Lowercase = "abcdefghijklmnopqrstuvwxyz";

/// A refusal comes at once, whereas an opener that has started a browser may last as long as the browser.
constexpr std::chrono::milliseconds OpenerPatience{400};
constexpr std::chrono::milliseconds QueryPatience{2000};

/// In lower case. Empty for a text that an opener would take for an option or a file's name.
std::string schemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos ||
        std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        return {};
    }
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const bool wellFormed =
        scheme.find_first_of(Lowercase) == 0 &&
        scheme.find_first_not_of(std::string(Lowercase) + "0123456789+-.") == std::string::npos;
    return wellFormed ? scheme : "";
}

/// Asked first, because the opener gives an app's link to a browser when the app is missing, and calls that a
/// success.
bool hasProgramFor(const std::string& scheme) {
    return scheme == "http" || scheme == "https" ||
           !outputOf({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, QueryPatience).empty();
}

} // namespace

bool openOnDesktop(const std::string& url) {
    const std::string scheme = schemeOf(url);
    return !scheme.empty() && hasProgramFor(scheme) && launch({"xdg-open", url}, OpenerPatience);
}

std::string desktopLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* const value = std::getenv(variable); value != nullptr && *value != '\0') {
            const std::string locale = value;
            const std::string code = locale.substr(0, locale.find_first_not_of(Lowercase));
            return code.size() == 2 || code.size() == 3 ? code : "en";
        }
    }
    return "en";
}

Device::Device(UrlOpener opener, std::string languageCode)
    : opener_(std::move(opener)), languageCode_(std::move(languageCode)) {}

bool Device::openUrl(const std::string& url) const {
    const bool opened = !schemeOf(url).empty() && opener_(url);
    if (!opened) {
        log(LogLevel::Info, StageTag, "no program opens " + url);
    }
    return opened;
}

} // namespace stage
