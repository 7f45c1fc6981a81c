/*
 * Checks how a device opens URLs through the desktop's helper programs and how it picks a
 * language. Shell scripts in a temporary folder stand in for the real helpers, and PATH names that
 * folder alone, so the scripts have to call other programs by their full path. The language tests
 * set the locale variables instead.
 */
#include "platform/stage/system/Device.hpp"

#include "tests/support/stage/ScopedVariable.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace stage {
namespace {

/// A desktop that has only the programs that a test installs.
struct Desktop : testing::Test {
    void install(const char* program, const std::string& script) const {
        // The owner's right to execute is what lets the script be found and run as a program.
        permissions(folder.write(program, "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
    }

    support::TempFolder folder;
    // Uses the folder's path, so it has to come after the folder.
    support::ScopedVariable path{"PATH", folder.path().c_str()};
    Device device;
};

TEST_F(Desktop, GetsTheUrlAsOneUntouchedArgument) {
    // printf repeats its format for each argument, so a URL that was split would show more than
    // one bar. PATH is a single folder here and serves as the place for the file.
    install("xdg-open", R"(printf '%s|' "$@" > "$PATH/opened")");
    const std::string url = "https://example.invalid/?a=$(exit 1); b='*'&c=\"d\"";
    EXPECT_TRUE(device.openUrl(url));
    std::string opened;
    // A slow opener is not waited for.
    while (opened.empty() && !HasFailure()) {
        std::getline(std::ifstream(folder.path() / "opened"), opened);
    }
    EXPECT_EQ(opened, url + "|");
}

TEST_F(Desktop, ReportsWhetherAProgramTookTheUrl) {
    EXPECT_FALSE(device.openUrl("https://example.invalid"));
    install("xdg-open", "exit 3");
    EXPECT_FALSE(device.openUrl("https://example.invalid"));

    install("xdg-open", "exit 0");
    // Names a program for mailto only. So the capitals in MailTo have to be lowered first, and the
    // social link fails although xdg-open would report success.
    install("xdg-mime", R"(if [ "$3" = x-scheme-handler/mailto ]; then echo mail.desktop; fi)");
    EXPECT_TRUE(device.openUrl("MailTo:an@example.invalid"));
    EXPECT_FALSE(device.openUrl("social://page/1"));

    // The script fails only after 3 seconds, and the answer comes before that.
    install("xdg-open", "/bin/sleep 3; exit 3");
    EXPECT_TRUE(device.openUrl("https://example.invalid")) << "a browser that stays open has not failed";
}

TEST(Device, HandsOnNothingThatCouldPassForAnOptionOrAFile) {
    // The opener agrees to everything, so a refusal can only come from the device's own check of
    // the text.
    const Device device([](const std::string&) { return true; });
    for (const char* text :
         {"", "--help", "-x:y", "/bin/sh", "./a:b", "example.invalid", ":", "https://a\nb"}) {
        EXPECT_FALSE(device.openUrl(text)) << text;
    }
}

TEST(Device, TakesItsLanguageFromTheLocale) {
    const struct {
        // The variables stand in order of precedence. Empty ones are passed over, while C counts
        // as an answer and gives en. Of vi:en only the first entry is used, and what follows the
        // language, such as _DE@euro, is cut off.
        const char *language, *all, *messages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},      {"", "", "", "vi_VN.UTF-8", "vi"},
        {nullptr, nullptr, "de_DE@euro", "vi_VN", "de"}, {nullptr, "C.UTF-8", "de_DE", "vi_VN", "en"},
        {"vi:en", "en_US", nullptr, nullptr, "vi"},
    };
    for (const auto& [language, all, messages, lang, expected] : cases) {
        // A named array, so that the variables stay set while the language is read.
        const support::ScopedVariable variables[] = {
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        EXPECT_EQ(Device().languageCode(), expected);
    }
}

} // namespace
} // namespace stage
