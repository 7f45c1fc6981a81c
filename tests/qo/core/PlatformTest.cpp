/*
 * Checks the platform calls from both ends: the exact request that each one sends and how its
 * reply is turned into a C++ value. The first tests script the replies, and the later ones let the
 * desktop host answer for itself, with sizes taken from the fixture's screen and mail handed to a
 * device callback.
 */
#include "qo/core/Platform.hpp"

#include "platform/stage/system/Device.hpp"
#include "tests/support/qo/HostTest.hpp"

#include <nlohmann/json.hpp>

namespace qo::core {
namespace {

using namespace testing;
using support::Answer;
using support::Message;

using PlatformOperations = support::HostTest;

TEST_F(PlatformOperations, SendTheirRequestsAndReadTheReplies) {
    // The pattern answers every tag that starts with "Platform_". An answer given later for a full
    // tag takes precedence over it.
    host.answer("Platform_*", "true");
    EXPECT_TRUE(Platform::isApplicationInstalled("a.b"));
    EXPECT_TRUE(Platform::openApplication("c.d"));
    EXPECT_TRUE(Platform::isInstantApp());
    EXPECT_TRUE(Platform::isTablet());
    EXPECT_TRUE(Platform::sendMail("to", "about", "text"));
    Platform::showInstallPrompt("u", "r");
    // JSON keys are written in alphabetical order, whatever the order of the arguments, and these
    // comparisons rely on it.
    EXPECT_THAT(
        host.takeTraffic(),
        ElementsAre(Message{"Platform_isApplicationInstalled", "a.b"},
                    Message{"Platform_openApplication", "c.d"}, Message{"Platform_isInstantApp", ""},
                    Message{"Platform_isTablet", ""},
                    Message{"Platform_sendMail", R"({"body":"text","recipient":"to","subject":"about"})"},
                    Message{"Platform_showInstallPrompt", R"({"referrer":"r","url":"u"})"}));

    EXPECT_TRUE(finish(Platform::testConnection("example.com", 0.2F)));
    // The timeout is a float that is widened to double before it is written, which turns 0.2F into
    // 0.20000000298023224.
    EXPECT_THAT(host.takeTexts("Platform_testConnection"),
                ElementsAre(R"({"host_name":"example.com","time_out":0.20000000298023224})"));

    host.answer("Platform_getSafeInset", R"({"bottom":4,"left":1,"right":2,"top":3})");
    EXPECT_EQ(Platform::getSafeInset(), (SafeInset{1, 2, 3, 4}));
}

// An unanswered call reads as empty text. That is a valid false or empty string, but not a number
// or JSON, so density and sizes throw. The type of the exception tells the cases apart: unparsable
// text, a value of the wrong type, or a missing key.
TEST_F(PlatformOperations, SilenceIsFalseOrEmptyButABadMeasurementThrows) {
    host.answer("Platform_*", Answer::none());
    EXPECT_FALSE(Platform::isTablet());
    EXPECT_EQ(Platform::getVersionName(), "");
    EXPECT_THROW(Platform::getDensity(), std::invalid_argument);
    EXPECT_THROW(Platform::getViewSize(), nlohmann::json::parse_error);

    host.answer("Platform_getScreenSize", R"({"height":1,"width":"wide"})");
    EXPECT_THROW(Platform::getScreenSize(), nlohmann::json::type_error);
    host.answer("Platform_getSafeInset", R"({"left":1})");
    EXPECT_THROW(Platform::getSafeInset(), nlohmann::json::out_of_range);
}

TEST_F(PlatformOperations, TheInstallReferrerIsSplitIntoItsParameters) {
    // In the last entry "utm_term=a=b" gives "a", as the value ends at the second equals sign. Of
    // two utm_content parameters the later one wins, and its "%20" is not decoded. A name without
    // an equals sign is ignored, so the trailing utm_campaign leaves "c" in place.
    for (const InstallReferrer& expected : std::vector<InstallReferrer>{
             {},
             {"utm_source=a&utm_medium=b&x", "a", "b", "", "", ""},
             {.raw = "utm_term=a=b&utm_content=1&utm_content=%20&utm_campaign=c&utm_campaign",
              .utmTerm = "a",
              .utmContent = "%20",
              .utmCampaign = "c"},
         }) {
        host.answer("Platform_getInstallReferrer", expected.raw);
        EXPECT_EQ(finish(Platform::getInstallReferrer()), expected) << expected.raw;
    }
}

TEST_F(PlatformOperations, TheDesktopDescribesItselfAndFollowsItsWindow) {
    EXPECT_EQ(Platform::getApplicationId(), "com.example.velmora");
    EXPECT_EQ(Platform::getApplicationName(), "Poker Velmora");
    EXPECT_THAT(Platform::getVersionName(), MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+)"));
    EXPECT_THAT(Platform::getVersionCode(), MatchesRegex("[0-9]{5,}"));
    EXPECT_FALSE(Platform::openApplication("a.b"));
    EXPECT_FALSE(finish(Platform::testConnection("example.com", 1)));
    EXPECT_EQ(finish(Platform::getDeviceId()), "");
    EXPECT_EQ(Platform::getSafeInset(), SafeInset{});
    EXPECT_EQ(Platform::getScreenSize(), Platform::Size(1080, 720));
    EXPECT_EQ(Platform::getDensity(), 2);

    // The view keeps its 3:2 shape inside the wider window: a height of 540 allows a width of 540
    // * 1.5 = 810. Density shrinks along with the height, 2 * 540 / 720 = 1.5.
    screen.fitWindow({2000, 540});
    EXPECT_EQ(Platform::getViewSize(), Platform::Size(810, 540));
    EXPECT_EQ(Platform::getDensity(), 1.5);
}

TEST_F(PlatformOperations, MailOpensADraftWhoseFieldsCannotSpillIntoEachOther) {
    std::string opened;
    bool hasMailProgram = true;
    // Stands in for the system's way of opening links. It records the link, and its result becomes
    // that of sendMail.
    const stage::Device device([&](const std::string& url) {
        opened = url;
        return hasMailProgram;
    });

    // Each field tries to break out of its place. The "?" and "=" in the address and the "&" in
    // subject and body are percent-encoded, so they add no parameters. A line break in the subject
    // becomes a space, which keeps "Bcc:" from starting a header, while in the body it becomes CR
    // LF. The plus sign is encoded too, since some readers take it for a space.
    EXPECT_TRUE(Platform::sendMail("a@example.com?cc=b", "Hi & bye\nBcc: c", "1+1 é\n😀&attach=/x"));
    EXPECT_EQ(opened, "mailto:a@example.com%3Fcc%3Db?subject=Hi%20%26%20bye%20Bcc%3A%20c"
                      "&body=1%2B1%20%C3%A9%0D%0A%F0%9F%98%80%26attach%3D%2Fx");

    hasMailProgram = false;
    EXPECT_FALSE(Platform::sendMail("a@example.com", "", ""));
}

} // namespace
} // namespace qo::core
