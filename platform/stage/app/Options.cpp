/*
 * Parses the command line by looking each argument up in one table, `AllOptions`, whose entries
 * carry the function that stores the value; the help text is printed from the same table. What
 * cannot be understood ends the parse with a `UsageError`.
 */
#include "platform/stage/app/Options.hpp"

#include "platform/stage/base/ParseNumber.hpp"

#include <array>

namespace stage {
namespace {

constexpr int ShortestSide = 120;
constexpr int LongestSide = 8192;

// Empty both for what is no number and for a side out of range; the two limits themselves are
// allowed.
std::optional<int> parseSide(std::string_view text) {
    const auto side = parseNumber<int>(text);
    return side && *side >= ShortestSide && *side <= LongestSide ? side : std::nullopt;
}

void setSize(Options& options, std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    // In `1280x720` the cross is at 4, which leaves 1280 and 720. Without a cross, `npos + 1`
    // would wrap to 0 and `800` would pass as 800 by 800, hence the check.
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw UsageError(
            format("--size takes two numbers from %d to %d, as in 1280x720", ShortestSide, LongestSide));
    }
    options.size = {*width, *height};
}

void setDataFolder(Options& options, std::string_view text) {
    options.dataFolder = text;
}

void setLevel(Options& options, std::string_view text) {
    constexpr std::array<std::string_view, 5> Names{"verbose", "debug", "info", "warn", "error"};
    const auto* const found = std::ranges::find(Names, text);
    if (found == Names.end()) {
        throw UsageError("--log takes verbose, debug, info, warn or error");
    }
    // Relies on `LogLevel` counting up from `Verbose` in the order of `Names`: `warn` is at 3, so
    // it becomes `Verbose` + 3.
    options.logLevel = static_cast<LogLevel>(static_cast<int>(LogLevel::Verbose) + (found - Names.begin()));
}

void setHelp(Options& options, std::string_view) {
    // Only noted: the parse goes on, and a bad option after this one still throws.
    options.help = true;
}

struct Option {
    std::string name;
    std::string value; ///< Empty when it takes none.
    const char* meaning;
    void (*apply)(Options&, std::string_view);
};

const std::array<Option, 4> AllOptions{{
    {"--size", "WxH", "the window's size in pixels (default: the largest 3:2 that fits)", setSize},
    {"--data-dir", "DIR", "where progress is kept (default: under $XDG_DATA_HOME or ~/.local/share)",
     setDataFolder},
    {"--log", "LEVEL", "verbose, debug, info, warn (the default) or error, on standard error", setLevel},
    {"--help", "", "show this list", setHelp},
}};

} // namespace

Options Options::parse(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // `--log=info` gives `--log`; without an equals sign `find` returns `npos`, and the name
        // is the whole argument.
        const std::string_view name = argument.substr(0, argument.find('='));
        const auto* const option = std::ranges::find(AllOptions, name, &Option::name);
        if (option == AllOptions.end()) {
            throw UsageError("Unknown option " + arguments[i] + "; --help lists the options");
        }
        std::string_view value;
        if (name != argument) {
            value = argument.substr(name.size() + 1);
        } else if (!option->value.empty() && i + 1 < arguments.size()) {
            // Steps over the value, so that the loop does not take it for an option.
            value = arguments[++i];
        }
        // Reached by `--log` as the last argument and by `--log=` alike.
        if (value.empty() && !option->value.empty()) {
            throw UsageError(option->name + " needs a value: " + option->name + " " + option->value);
        }
        // Each setter overwrites, so the last of repeated options wins.
        option->apply(options, value);
    }
    return options;
}

std::string Options::describe() {
    std::string text;
    for (const Option& option : AllOptions) {
        // The longest left column, `--data-dir DIR`, has 14 characters, so a width of 16 keeps the
        // meanings aligned.
        text += format("  %-16s%s\n", (option.name + " " + option.value).c_str(), option.meaning);
    }
    return text;
}

} // namespace stage
