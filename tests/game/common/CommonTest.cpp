/*
 * Checks the small helpers that the game's screens share, most of them by tables of inputs and
 * expected texts. The plain tests need no engine, while those on CommonOnStage use the fixture's
 * nodes, speaker and asset folder. The tables keep to the edges, where a text is first shortened
 * or a range ends.
 */
#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Common/Files.hpp"
#include "Classes/Game/Common/ImageNames.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Common/SafeArea.hpp"
#include "Classes/Game/Common/ShortName.hpp"
#include "Classes/Game/Common/Sounds.hpp"
#include "Classes/Game/Common/TimeHelper.hpp"
#include "rules/core/CardLiterals.hpp"
#include "tests/support/rules/RandomSources.hpp"
#include "tests/support/stage/ScopedVariable.hpp"
#include "tests/support/stage/StageFixture.hpp"

namespace dizazavaz::common {
namespace {

using namespace engine::core::literals;
using engine::poker::PokerOperation;
using engine::poker::PokerType;
using testing::ElementsAre;
using CommonOnStage = support::StageFixture;

// Amounts below 100,000 are written in full with a dot between thousands. Above that, at most two
// decimals stay and trailing zeros go: 123,456 is 123.456K and becomes 123.45K, while 1,500,000
// becomes 1.5M. Without decimals the fraction is dropped, so 999,999 stays 999K and never reads
// 1M.
TEST(ChipText, IsCutAndNeverRounded) {
    const std::tuple<std::uint64_t, const char*, const char*> cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1234, "1.234", "1.234"},
        {99'999, "99.999", "99.999"},
        {100'000, "100K", "100K"},
        {123'456, "123.45K", "123K"},
        {999'999, "999.99K", "999K"},
        {1'000'000, "1M", "1M"},
        {1'050'000, "1.05M", "1M"},
        {1'500'000, "1.5M", "1M"},
        {1'530'000, "1.53M", "1M"},
        {999'999'999, "999.99M", "999M"},
        {2'500'000'000, "2.5B", "2B"},
        {100'000'000'000, "100B", "100B"},
        {~std::uint64_t{0}, "18446744073.7B", "18446744073B"},
    };
    for (const auto& [amount, withDecimals, without] : cases) {
        EXPECT_EQ(titleChipsConfig(amount, true), withDecimals);
        EXPECT_EQ(titleChipsConfig(amount, false), without);
    }
}

// The numbers cast to an enum lie outside its names and must give an empty text, not a
// neighbour's.
TEST(ImageNames, ReachBothEndsOfEachRangeAndAreEmptyBeyond) {
    EXPECT_EQ(getCardName("As"_card), "1-4.png");
    EXPECT_EQ(getCardName("Tc"_card), "10-3.png");
    EXPECT_EQ(getCardName("2h"_card), "2-1.png");
    EXPECT_EQ(getCardName(engine::core::Card(54)), "-2.png");
    EXPECT_EQ(getStringByOperation(PokerOperation::Check), "nut_nhuong_to");
    EXPECT_EQ(getStringByOperation(PokerOperation::Fold), "nut_up_bo");
    EXPECT_EQ(getStringByOperation(PokerOperation{8}), "");
    EXPECT_EQ(getStringByType(PokerType::HighCard), "bai_mau_thau");
    EXPECT_EQ(getStringByType(PokerType::StraightFlush), "bai_thung_pha_sanh");
    EXPECT_EQ(getStringByType(PokerType{0}), "");
    EXPECT_EQ(getStringByType(PokerType{10}), "");
}

// The limit is 7 bytes or 7 characters. Nguyễn has 6 characters in 8 bytes, so it is cut by bytes
// and whole by characters. In Thanh Đào the seventh byte is the first half of Đ, so the cut falls
// back to the 6 bytes before it. An accent written as a mark of its own goes together with its
// letter, and a broken byte turns into the replacement character.
TEST(ShortName, IsCutAtAWholeCharacter) {
    const std::array<const char*, 3> cases[] = {
        {"", "", ""},
        {"Tolvery", "Tolvery", "Tolvery"},
        {"Tolverys", "Tolvery..", "Tolvery.."},
        {"Nguyễn", "Nguyễ..", "Nguyễn"},
        {"Thanh Đào", "Thanh ..", "Thanh Đ.."},
        {"Renate\u0301", "Renat..", "Renate\u0301"},
        {"ab\xe1", "ab\ufffd", "ab\ufffd"},
    };
    for (const auto& [name, byBytes, byCharacters] : cases) {
        EXPECT_EQ(shortNameByBytes(name, 7), byBytes);
        EXPECT_EQ(shortNameByCharacters(name, 7), byCharacters);
    }
}

TEST(SafeArea, IsZeroWithoutAPlatformToAsk) {
    EXPECT_EQ(safeInset(), qo::core::SafeInset{});
}

TEST(TimeHelper, ReadsBackLocalTimeInSummerAndInWinter) {
    const support::ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The C library takes up the changed TZ here. Both times are midnight in UTC, so the texts
    // show the offset: one hour in January, two in July.
    tzset();
    for (const auto& [time, text] :
         {std::pair(1'704'067'200, "2024/01/01 01:00:00"), std::pair(1'719'792'000, "2024/07/01 02:00:00")}) {
        EXPECT_EQ(TimeHelper::getStringFromTime(time), text);
        EXPECT_EQ(TimeHelper::getTimeFromString(text), time);
    }
    EXPECT_EQ(TimeHelper::getTimeFromString("yesterday"), -1);
    EXPECT_EQ(TimeHelper::getTimeDifferent(7199, 0, TimeHelper::TimeUnit::Hour), 1);
    EXPECT_EQ(TimeHelper::getTimeDifferent(0, 7199, TimeHelper::TimeUnit::Second), 0);
}

TEST_F(CommonOnStage, PausingReachesEveryPartButTheSkippedBranch) {
    const auto node = [] { return stage::make<stage::Node>(); };
    const std::array tree{add(node()), node(), node(), node()};
    const auto [root, part, popup, button] = tree;
    root->addProtectedChild(part);
    root->addChild(popup);
    popup->addChild(button);
    // One mark for each node in the order root, part, popup, button, so "pp--" means that skipping
    // the popup spared the button under it too.
    const auto paused = [&] {
        std::string marks;
        for (const stage::Node* const each : tree) {
            marks += each->isPaused() ? 'p' : '-';
        }
        return marks;
    };

    pauseSkip(root, root);
    EXPECT_EQ(paused(), "----");
    pauseSkip(root, popup);
    EXPECT_EQ(paused(), "pp--");
    pause(root);
    resumeSkip(root, popup);
    EXPECT_EQ(paused(), "--pp");
    resume(root);
    EXPECT_EQ(paused(), "----");
}

TEST_F(CommonOnStage, AHandOpensWithOneOfThreeCallsAtAPitchOfItsOwn) {
    assets.write("start_2.mp3", "");
    // Scripted draws make the choice of sound and pitch the same on each run.
    const support::ScriptedRandom draws({5, 0});
    audioStart();
    ASSERT_THAT(speaker().takePlayed(), ElementsAre("start_2.mp3"));
    EXPECT_FLOAT_EQ(speaker().sounds().back().playback.pitch, 0.975f);
}

TEST_F(CommonOnStage, APropertyListIsReadAsTexts) {
    assets.write("a.plist",
                 "<plist><dict><key>n</key><integer>3</integer><key>on</key><true/></dict></plist>");
    EXPECT_THAT(loadDataFromFile("a.plist"),
                ElementsAre(testing::Pair("n", "3"), testing::Pair("on", "true")));
}

} // namespace
} // namespace dizazavaz::common
