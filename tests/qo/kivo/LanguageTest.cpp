/*
 * Checks how a key becomes text: the switcher finds the formatter for a language and key, the
 * formatter fills in arguments, and a delegate passes the result to its callback, again whenever
 * the language changes. Misuse shows up as logged assertions, which the tests count. Results are
 * gathered in the order in which the callbacks deliver them.
 */
#include "platform/stage/scene/Node.hpp"
#include "qo/kivo/QOLanguageSwitcher.hpp"
#include "qo/kivo/QOMultilingualDelegate.hpp"
#include "tests/support/stage/LogCapture.hpp"

#include <gmock/gmock.h>

namespace qo::language {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct LanguageTest : testing::Test {
    LanguageTest() {
        switcher.loadLanguage(Language::English, {{"plain", "Call"}, {"win", "Win %!"}, {"lose", "Lose %"}});
        // "lose" is left out on purpose of the checks below: it serves as the missing key in
        // Vietnamese.
        switcher.loadLanguage(Language::Vietnamese, {{"plain", "Theo"}, {"win", "Thắng %!"}});
    }

    void bind(Delegate& delegate) {
        delegate.setSwitcher(switcher);
        delegate.setTextCallback([this](const std::string& text) { seen.push_back(text); });
    }

    // Taking empties what was captured, so a call counts just the assertions since the one before.
    auto assertions() { return log.take(stage::AssertionTag); }

    // Declared first, so it captures from before the languages are loaded until after the switcher
    // is destroyed.
    support::LogCapture log;
    Switcher switcher;
    std::vector<std::string> seen;
};

TEST_F(LanguageTest, PlaceholdersTakeTheArgumentsInOrder) {
    const struct {
        const char* format;
        std::vector<std::string> arguments;
        // A pair "%%" gives one percent sign and a single "%" takes the next argument, read from
        // the left: "%%%" with "x" is "%x". An inserted "%" is not read again, so "%s/%" with "%"
        // and "" gives "%s/".
        const char* text;
    } cases[] = {{"100%% sure", {}, "100% sure"}, {"%", {"x"}, "x"}, {"%%%", {"x"}, "%x"}, {"a%%", {}, "a%"},
                 {"%s/%", {"%", ""}, "%s/"},      {"", {}, ""}};
    for (const auto& [format, arguments, text] : cases) {
        EXPECT_EQ(Formatter(format).format(arguments), text) << format;
    }
    EXPECT_THAT(assertions(), SizeIs(0));

    EXPECT_EQ(Formatter("a%").format(), "_invalid_argument");
    EXPECT_THAT(assertions(), ElementsAre(HasSubstr("kivo/QOLanguageFormatter")));
}

TEST_F(LanguageTest, TheFirstTextOfAKeyStaysAndAMissingOneIsReported) {
    // A second load adds new keys but does not replace old ones: "plain" stays "Call". The number
    // 7 is stored as the text "7".
    switcher.loadLanguage(Language::English, {{"plain", "Other"}, {"number", 7}});

    EXPECT_EQ(switcher.getFormatter(Language::English, "plain").format(), "Call");
    EXPECT_EQ(switcher.getFormatter(Language::English, "number").format(), "7");
    EXPECT_EQ(switcher.getFormatter(Language::Vietnamese, "lose").format(), "{null}");
    EXPECT_EQ(switcher.getFormatter(Language::Frane, "plain").format(), "{null}");
    EXPECT_THAT(assertions(), SizeIs(2));
}

TEST_F(LanguageTest, ObserversAreCalledInTextOrderUnlessRemovedMeanwhile) {
    for (const std::string id : {"2", "10", "1", "3"}) {
        switcher.addObserver(id, [this, id](const Language&) { seen.push_back(id); });
    }
    // A taken id is refused and reported, which is the one assertion expected below.
    EXPECT_FALSE(switcher.addObserver("2", {}));
    // Ids sort as text, so "0" runs first and "10" comes before "2". Removing "3" during the round
    // keeps it from being called.
    switcher.addObserver("0", [this](const Language&) { switcher.removeObserver("3"); });

    switcher.changeLanguage(Language::Vietnamese);

    EXPECT_THAT(seen, ElementsAre("1", "10", "2"));
    EXPECT_THAT(assertions(), SizeIs(1));
}

TEST_F(LanguageTest, AnObserverThatThrowsEndsTheChangeAndLeavesNoChangeUnderWay) {
    switcher.addObserver("a", [](const Language&) { throw std::runtime_error("no room"); });
    EXPECT_THROW(switcher.changeLanguage(Language::Vietnamese), std::runtime_error);
    // The language is set before the observers run, so the exception does not undo it. The later
    // change raises no assertion, so the failed one no longer counts as under way.
    EXPECT_EQ(switcher.getCurrentLanguage(), Language::Vietnamese);

    EXPECT_TRUE(switcher.removeObserver("a"));
    EXPECT_TRUE(switcher.addObserver("b", [this](const Language& now) { seen.push_back(now.getCode()); }));
    switcher.changeLanguage(Language::English);
    EXPECT_THAT(seen, ElementsAre("en"));
    EXPECT_THAT(assertions(), SizeIs(0));
}

TEST_F(LanguageTest, ADelegateShowsItsTextOnceItHasArgumentsAndUntilItIsGone) {
    {
        Delegate delegate;
        EXPECT_EQ(delegate.getLanguage().getCode(), "_nil_");
        bind(delegate);
        delegate.setKey("lose");
        delegate.setFormat({"1"});
        // A different key drops the old arguments: nothing is shown until setFormat gives "Win
        // 2!". Setting the same key again keeps them and repeats the text, while "plain" needs
        // none and shows at once.
        delegate.setKey("win");
        delegate.setFormat({"2"});
        delegate.setKey("win");
        switcher.changeLanguage(Language::Vietnamese);
        delegate.setKey("plain");
    }
    // The delegate is destroyed by now, so this change must add no text.
    switcher.changeLanguage(Language::English);

    EXPECT_THAT(seen, ElementsAre("Lose 1", "Win 2!", "Win 2!", "Thắng 2!", "Theo"));
}

TEST_F(LanguageTest, ANodeTakesOnlyItsOwnKeyFromALayoutFile) {
    struct Caption : stage::Node, MultilingualDelegate {};
    Caption caption;
    Caption other;
    bind(caption);

    // Neither call sets a key: the first names another node as its target, the second another
    // property. Loading then reports the absent key.
    caption.assignCustomProperty(other, "multilingual_key", "plain");
    caption.assignCustomProperty(caption, "another_name", "plain");
    caption.onNodeLoaded();
    EXPECT_THAT(assertions(), ElementsAre(HasSubstr("kivo/QOMultilingualDelegate")));

    caption.assignCustomProperty(caption, "multilingual_key", "plain");
    caption.onNodeLoaded();
    EXPECT_THAT(seen, ElementsAre("Call"));
    EXPECT_THAT(assertions(), SizeIs(0));
}

} // namespace
} // namespace qo::language
