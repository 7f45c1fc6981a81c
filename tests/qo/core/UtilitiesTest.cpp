/*
 * Exercises the small helpers for logging, text, backtraces, random numbers and scope guards. The
 * logger tests read what reaches the log sink, and since the sink and the system logger are shared
 * by the whole process, the tests that replace them put them back.
 */
#include "qo/core/Backtrace.hpp"
#include "qo/core/Logger.hpp"
#include "qo/core/Random.hpp"
#include "qo/core/ScopeGuard.hpp"
#include "qo/core/Text.hpp"
#include "tests/support/stage/LogCapture.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace qo::core {
namespace {

using namespace testing;

TEST(Logger, WritesWholeMessagesAtTheSystemLogsPriorities) {
    std::vector<std::string> lines;
    stage::setLogSink([&](stage::LogLevel level, std::string_view tag, std::string_view message) {
        lines.push_back(std::to_string(static_cast<int>(level)).append(tag).append(message));
    });
    // Far longer than a usual log line, to show that a message arrives uncut.
    const std::string longText(5000, 'x');
    const Logger logger("T");
    logger.verbose("%s", longText.c_str());
    logger.debug("%s", "100%s");
    logger.info("%d", 0);
    logger.warn("w");
    logger.error("e");
    logger.wtf("a");
    // The named methods map to priorities 2 to 7; a level outside them comes out as 0.
    logger.log(LogLevel{6}, "?");
    // The sink holds a reference to lines, so it must be gone before lines is.
    stage::setLogSink({});

    EXPECT_THAT(lines, ElementsAre("2T" + longText, "3T100%s", "4T0", "5Tw", "6Te", "7Ta", "0T?"));
}

TEST(Logger, IsSilentWhenDisabledOrWithoutASink) {
    support::LogCapture log;
    const Logger original = Logger::getSystemLogger();
    Logger::setSystemLogger(Logger::nullLogger());
    Logger::getSystemLogger().error("lost");
    Logger::setSystemLogger(original);
    Logger::getSystemLogger().error("kept");

    Logger disabled("T");
    disabled.setEnabled(false);
    disabled.error("lost");
    EXPECT_THAT(log.take(stage::LogLevel::Error), ElementsAre("qo_x: kept"));
}

TEST(TextHelpers, SplitKeepsEmptyPiecesAndAlwaysTheLast) {
    EXPECT_THAT(split("a,b,", ","), ElementsAre("a", "b", ""));
    // Scanning goes from left to right: of the three colons the first two are the separator, and
    // the third stays in ":b".
    EXPECT_THAT(split("::a:::b", "::"), ElementsAre("", "a", ":b"));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("ab", ","), ElementsAre("ab"));
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
}

TEST(TextHelpers, ConvertExactly) {
    EXPECT_TRUE(toBool(toString(true)));
    for (const char* text : {"false", "True", "1", "", "true "}) {
        EXPECT_FALSE(toBool(text)) << text;
    }
    EXPECT_EQ(toString(1.0F / 3), "0.333333");
    // Six significant digits are kept, so 1234567 is rounded to 1.23457e+06.
    EXPECT_EQ(toString(1234567.0F), "1.23457e+06");
    // '@' and '[' are the neighbours of A to Z in ASCII and must stay, as must the bytes of a
    // letter outside ASCII.
    EXPECT_EQ(str_tolower("@AZ[ Ế"), "@az[ Ế");
}

TEST(Backtrace, StartsInnermostAndKeepsToItsCount) {
    EXPECT_THAT(dumpBacktrace(2),
                MatchesRegex("  # 0: 0x[0-9a-f]+  [^\n]*Backtrace[^\n]*\n  # 1: 0x[0-9a-f]+  [^\n]*\n"));
    EXPECT_EQ(dumpBacktrace(0), "");
}

TEST(Random, CoversItsRangeButNeverGivesTheUpperEnd) {
    std::vector<float> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        drawn.push_back(Random::range(-1, 1));
        // The upper end is the very next float after 1, so 1 is the sole value allowed; a result
        // rounded up would show here.
        ASSERT_EQ(Random::range(1, std::nextafter(1.0F, 2.0F)), 1);
    }
    // Each outer band is 0.1 of a range of 2, or 5 percent, so 1000 even draws miss one with a
    // chance of about 0.95^1000, practically zero.
    EXPECT_THAT(drawn, AllOf(Each(AllOf(Ge(-1), Lt(1))), Contains(Lt(-0.9)), Contains(Gt(0.9))));
}

TEST(ScopeGuard, CallsItsFunctionOnceUnlessDismissed) {
    std::string order;
    const auto guard = [&](char name) { return ScopeGuard([&order, name] { order += name; }); };
    {
        ScopeGuard invoked = guard('a');
        ScopeGuard dismissed = guard('x');
        ScopeGuard replaced = guard('b');
        ScopeGuard moved = guard('c');
        invoked.invoke();
        dismissed.dismiss();
        // Assigning over a live guard runs its function first, which gives 'b'. The guard then
        // owns 'c' and runs it at the end of the block, while the moved-from one adds nothing.
        replaced = std::move(moved);
        EXPECT_EQ(order, "ab");
    }
    EXPECT_EQ(order, "abc");
}

} // namespace
} // namespace qo::core
