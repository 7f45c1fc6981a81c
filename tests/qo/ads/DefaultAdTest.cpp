/*
 * Drives banner and full-screen ads against a fake host: calls on an ad go out as tagged messages,
 * and the host's events come back through receive. The tests read the messages, the observers'
 * journal and the log, which are emptied as they are taken. Loads and shows end with a later
 * event, so a test starts them, sends the event and then reads their result. The full-screen ads
 * of one test share a displayer, which joins their shows into one.
 */
#include "qo/ads/DefaultBannerAd.hpp"
#include "qo/ads/DefaultFullScreenAd.hpp"
#include "qo/ads/GuardedBannerAd.hpp"
#include "qo/core/PluginManager.hpp"
#include "tests/support/qo/FakeAds.hpp"
#include "tests/support/qo/HostTest.hpp"

#include <regex>

namespace qo::ads {
namespace {

using core::PluginManager;
using support::Message;
using support::Started;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Pair = IBannerAd::Pair;

class DefaultAds : public support::HostTest {
protected:
    DefaultAds() { host.answer("Ad_*", ""); }

    std::shared_ptr<IBannerAd> banner(const std::string& id, DefaultAd::Destroyer destroyer = [] {}) {
        return observed(std::make_shared<DefaultBannerAd>("Ad", PluginManager::getBridge(),
                                                          PluginManager::getLogger(), std::move(destroyer),
                                                          "net", id, std::pair(320, 50)));
    }

    /// Its close event carries the result's number.
    std::shared_ptr<IFullScreenAd> fullScreen(const std::string& id) {
        // stoi reads the number, so "2" becomes Completed. Text without a number makes it throw,
        // which the ad has to turn into a failed show.
        return observed(std::make_shared<DefaultFullScreenAd>(
            "Ad", PluginManager::getBridge(), PluginManager::getLogger(), displayer, [] {},
            [](const std::string& text) { return static_cast<AdResult>(std::stoi(text)); }, "net", id));
    }

    template <class Ad>
    Ad observed(Ad ad) {
        // An observer with no callbacks set goes first, so the tests also prove that an ad passes
        // over it.
        ad->addObserver({});
        ad->addObserver(events.observer());
        return ad;
    }

    void receive(const std::string& tag, const std::string& text = "") {
        host.send(tag, text);
        deliver();
    }

    auto errors() { return log.take(stage::LogLevel::Error); }

    support::Journal events;
    std::shared_ptr<AsyncHelper<AdResult>> displayer = std::make_shared<AsyncHelper<AdResult>>();
};

TEST_F(DefaultAds, ALoadIsRefusedForAWhileAndThenJoinsTheUnansweredOne) {
    const std::pair<std::shared_ptr<IAd>, int> cases[]{{banner("5"), 5}, {fullScreen("30"), 30}};
    for (const auto& [ad, seconds] : cases) {
        const auto id = std::to_string(seconds);
        const Started first(ad->load());
        // For the banner this is 4.9 s, and the load is refused without a message. At 5.1 s the
        // pause is over but the first load is still unanswered, so the new one joins it, and one
        // message serves both.
        scheduler.advance(static_cast<float>(seconds) - 0.1f);
        EXPECT_FALSE(Started(ad->load()).get());
        scheduler.advance(0.2f);
        const Started joined(ad->load());
        EXPECT_THAT(host.takeTraffic(), ElementsAre(Message{"Ad_load_" + id, ""}));

        receive("Ad_onLoaded_" + id);
        receive("Ad_onClicked_" + id);
        EXPECT_TRUE(first.get() && joined.get());
        EXPECT_THAT(events.take(), ElementsAre("net succeeded 0 ''", "loaded", "clicked"));

        EXPECT_FALSE(ad->isLoaded());
        // The event alone doesn't make the ad loaded: isLoaded asks the host.
        host.answer("Ad_isLoaded_" + id, "true");
        EXPECT_TRUE(ad->isLoaded());
        // Drops the questions of isLoaded, which the next round would otherwise find among its own
        // messages.
        host.takeTraffic();
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(DefaultAds, AFailureEndsTheLoadEvenIfItCannotBeRead) {
    // Text that is no JSON, or whose code is a string instead of a number, is reported whole as
    // the message with code 0, and costs one error.
    const struct {
        std::string text, reported;
        std::size_t errors;
    } cases[]{{R"({"code":3,"message":"m"})", "net failed 3 'm'", 0},
              {"oops", "net failed 0 'oops'", 1},
              {R"({"code":"3"})", R"(net failed 0 '{"code":"3"}')", 1}};
    for (const auto& [text, reported, errorCount] : cases) {
        // A second banner of an id in use can't be made, so the release of this one at the round's
        // end has to free its tags.
        const auto ad = banner("x");
        const Started loaded(ad->load());
        receive("Ad_onFailedToLoad_x", text);
        EXPECT_FALSE(loaded.get());
        EXPECT_THAT(events.take(), ElementsAre(reported));
        EXPECT_EQ(errors().size(), errorCount);
    }
}

TEST_F(DefaultAds, OnlyAFullScreenAdComplainsOfEventsThatNobodyAwaits) {
    const auto ads = std::pair(banner("b"), fullScreen("f"));
    const std::string failure = R"({"code":1,"message":""})";
    for (const std::string id : {"b", "f"}) {
        EXPECT_THAT(errors(), IsEmpty());
        // Nobody is loading: the observers still hear that the ad is loaded, but not of the
        // failure, which would be the result of a load.
        receive("Ad_onLoaded_" + id);
        receive("Ad_onFailedToLoad_" + id, failure);
        EXPECT_THAT(events.take(), ElementsAre("loaded"));
    }
    receive("Ad_onClosed_f", "2");
    receive("Ad_onFailedToShow_f", failure);
    const auto loading = EndsWith(": this ad is expected to be loading");
    const auto displaying = EndsWith(": this ad is expected to be displaying");
    EXPECT_THAT(errors(), ElementsAre(loading, loading, displaying, displaying));
}

TEST_F(DefaultAds, AShowJoinsTheRunningOneAndAnyAdsEventEndsBoth) {
    const auto a = fullScreen("a");
    const auto b = fullScreen("b");
    // A close gives the result of its number, a failure to show gives Failed. Text that can't be
    // read gives Failed too and adds an error, even "[]", which is JSON but no object.
    const struct {
        Message event;
        AdResult result;
        std::size_t errors;
    } cases[]{{{"Ad_onClosed_a", "2"}, AdResult::Completed, 0},
              {{"Ad_onClosed_b", "1"}, AdResult::Canceled, 0},
              {{"Ad_onClosed_a", "oops"}, AdResult::Failed, 1},
              {{"Ad_onFailedToShow_a", R"({"code":1,"message":"m"})"}, AdResult::Failed, 0},
              {{"Ad_onFailedToShow_a", "[]"}, AdResult::Failed, 1}};
    for (const auto& [event, result, errorCount] : cases) {
        SCOPED_TRACE(event);
        // The displayer is then busy with the first ad, so the second joins that show and sends
        // nothing. An event of either ad settles both with the same result.
        const Started first(a->show());
        const Started second(b->show());
        EXPECT_THAT(host.takeTraffic(), ElementsAre(Message{"Ad_show_a", ""}));
        receive(event.tag, event.text);
        EXPECT_EQ(first.get(), result);
        EXPECT_EQ(second.get(), result);
        EXPECT_EQ(errors().size(), errorCount);
    }
}

TEST_F(DefaultAds, EachLineNamesTheOperationOfItsOwnClass) {
    const auto writers = [&](stage::LogLevel level) {
        static const std::regex Writer(R"(qo::ads::(\w+::\w+)\()");
        std::vector<std::string> names;
        for (const std::string& line : log.take(level)) {
            std::smatch match;
            // A line without such a name is kept whole, so it shows up in the mismatch instead of
            // vanishing.
            names.push_back(std::regex_search(line, match, Writer) ? match[1].str() : line);
        }
        return names;
    };
    const std::string failure = R"({"code":1,"message":""})";

    const auto shown = banner("b");
    core::noAwait(shown->load());
    receive("Ad_onLoaded_b");
    receive("Ad_onFailedToLoad_b", failure);
    receive("Ad_onClicked_b");
    shown->destroy();
    EXPECT_THAT(writers(stage::LogLevel::Debug),
                ElementsAre("DefaultBannerAd::DefaultBannerAd", "DefaultBannerAd::load",
                            "DefaultBannerAd::onLoaded", "DefaultBannerAd::onFailedToLoad",
                            "DefaultBannerAd::onClicked", "DefaultBannerAd::onDestroy"));

    const auto ad = fullScreen("f");
    core::noAwait(ad->load());
    // The failure ends the load, so the loaded event after it finds nobody waiting. The failed
    // show and the close below go the same way, which makes the two errors at the end.
    receive("Ad_onFailedToLoad_f", failure);
    receive("Ad_onLoaded_f");
    core::noAwait(ad->show());
    receive("Ad_onFailedToShow_f", failure);
    receive("Ad_onClosed_f", "2");
    receive("Ad_onClicked_f");
    ad->destroy();
    EXPECT_THAT(writers(stage::LogLevel::Debug),
                ElementsAre("DefaultFullScreenAd::DefaultFullScreenAd", "DefaultFullScreenAd::load",
                            "DefaultFullScreenAd::onFailedToLoad", "DefaultFullScreenAd::onLoaded",
                            "DefaultFullScreenAd::show", "DefaultFullScreenAd::onFailedToShow",
                            "DefaultFullScreenAd::onClosed", "DefaultFullScreenAd::onClicked",
                            "DefaultFullScreenAd::onDestroy"));
    EXPECT_THAT(writers(stage::LogLevel::Error),
                ElementsAre("DefaultFullScreenAd::onLoaded", "DefaultFullScreenAd::onClosed"));
}

TEST_F(DefaultAds, ABannerKeepsItsAnchoredPointAndSendsItsCornerInWholePixels) {
    const auto ad = banner("x");
    // What is sent is the position minus anchor times size, cut toward zero. At 320 by 50 the
    // anchor gives -160 and -50. The new size gives -320 and -100.5, sent as -100. The new
    // position gives 332.9 - 320 = 12.9, sent as 12, and 100 - 100.5 = -0.5, sent as 0.
    ad->setAnchor(0.5f, 1);
    ad->setSize(640, 100.5f);
    EXPECT_EQ(ad->getPosition(), Pair(0, 0));
    ad->setPosition(332.9f, 100);
    ad->setVisible(true);
    EXPECT_THAT(host.takeTraffic(), ElementsAre(Message{"Ad_setPosition_x", R"({"x":-160,"y":-50})"},
                                                Message{"Ad_setPosition_x", R"({"x":-320,"y":-100})"},
                                                Message{"Ad_setSize_x", R"({"height":100,"width":640})"},
                                                Message{"Ad_setPosition_x", R"({"x":12,"y":0})"},
                                                Message{"Ad_setVisible_x", "true"}));
    // The ad itself keeps the fractions; the cut is made for the message alone.
    EXPECT_EQ(ad->getSize(), Pair(640, 100.5f));
    EXPECT_TRUE(ad->isVisible());
}

TEST_F(DefaultAds, ABannerSendsAPlaceBeyondIntegersAtTheirEdgeAndRefusesOneThatIsNoNumber) {
    const auto ad = banner("x");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 3e9 is above the largest 32-bit integer and -1e30 below the smallest, so those edges are
    // sent instead. The three calls with NaN change nothing and send nothing, and each leaves one
    // assertion in the log.
    ad->setPosition(3e9f, -1e30f);
    ad->setPosition(nan, 0);
    ad->setSize(640, nan);
    ad->setAnchor(nan, 0.5f);
    ad->setSize(1e20f, 50);
    EXPECT_THAT(host.takeTraffic(),
                ElementsAre(Message{"Ad_setPosition_x", R"({"x":2147483647,"y":-2147483648})"},
                            Message{"Ad_setPosition_x", R"({"x":2147483647,"y":-2147483648})"},
                            Message{"Ad_setSize_x", R"({"height":50,"width":2147483647})"}));
    EXPECT_EQ(ad->getAnchor(), Pair(0, 0));
    EXPECT_EQ(log.take(stage::AssertionTag).size(), 3U);
}

TEST_F(DefaultAds, DestroyFreesTheTagsOnceAndMayDropTheLastReference) {
    int destroyed = 0;
    const auto shared = banner("x", [&] { ++destroyed; });
    EXPECT_THROW(banner("x"), std::runtime_error);
    shared->destroy();
    shared->destroy();
    EXPECT_EQ(destroyed, 1);

    // The destroyer runs inside destroy and releases the pointer that destroy was called through,
    // so this covers an ad that loses its last owner in the middle of the call.
    std::shared_ptr<IAd> cached = std::make_shared<GuardedBannerAd>(banner("x", [&] {
        cached.reset();
        ++destroyed;
    }));
    cached->destroy();
    EXPECT_EQ(destroyed, 2);
    receive("Ad_onClicked_x");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("Ad_onClicked_x doesn't exist")));
}

// Takes the caller's pointer by reference, so that the reset drops the ad itself while its load
// event is still being handled.
core::Task<> loadAndRelease(std::shared_ptr<IAd>& ad) {
    co_await ad->load();
    ad.reset();
}

TEST_F(DefaultAds, AnAdMayBeReleasedInTheMiddleOfItsOwnEvent) {
    std::shared_ptr<IAd> ad = banner("x");
    core::noAwait(loadAndRelease(ad));
    receive("Ad_onLoaded_x");
    // The awaiting coroutine runs before the observers are told, and with the ad gone they hear
    // nothing.
    EXPECT_THAT(events.take(), IsEmpty());

    ad = fullScreen("x");
    // This observer comes after the journal, which thus still gets the load's result, while the
    // loaded event that would follow is dropped with the ad.
    ad->addObserver({.onLoadResult = [&](const AdLoadResult&) { ad.reset(); }});
    core::noAwait(ad->load());
    receive("Ad_onLoaded_x");
    EXPECT_THAT(events.take(), ElementsAre("net succeeded 0 ''"));
}

} // namespace

} // namespace qo::ads
