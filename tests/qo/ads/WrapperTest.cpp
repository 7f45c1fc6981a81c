/*
 * Exercises the ad wrappers against fake ads that write the calls they get into a shared journal.
 * A test builds a wrapper or a nest of them, makes requests from outside, ends the fake's pending
 * load or show by hand, and compares the journal with the calls that should have got through.
 * Taking the journal empties it, so a check covers what happened since the last one. The tests
 * advance time themselves and so can probe a wait just before and just after it runs out.
 */
#include "qo/ads/GuardedBannerAd.hpp"
#include "qo/ads/GuardedFullScreenAd.hpp"
#include "qo/ads/MultiBannerAd.hpp"
#include "qo/ads/MultiFullScreenAd.hpp"
#include "qo/ads/NullBannerAd.hpp"
#include "qo/ads/NullFullScreenAd.hpp"
#include "qo/kivo/KivoBannerAd.hpp"
#include "qo/services/GenericAd.hpp"
#include "qo/services/LazyBannerAd.hpp"
#include "qo/services/LazyFullScreenAd.hpp"
#include "tests/support/qo/FakeAds.hpp"
#include "tests/support/qo/HostTest.hpp"

namespace qo::ads {
namespace {

using services::GenericAd;
using services::LazyBannerAd;
using services::LazyFullScreenAd;
using std::make_shared;
using support::FakeBannerAd;
using support::FakeFullScreenAd;
using support::Started;
using testing::ElementsAre;
using testing::IsEmpty;
using Pair = IBannerAd::Pair;

class AdWrappers : public support::HostTest {
protected:
    AdWrappers() {
        screen.setDesignResolution({480, 320}, stage::FitPolicy::FixedHeight);
        host.answer("Platform_testConnection", "true");
    }

    // Slots made here share one capper, so a show through one holds back the others. A null ad is
    // accepted and leaves the slot uninitialized.
    std::shared_ptr<LazyFullScreenAd> slotOf(std::shared_ptr<IFullScreenAd> ad) {
        auto slot = make_shared<LazyFullScreenAd>(capper);
        slot->setAd(std::move(ad));
        return slot;
    }

    /// Every full-screen wrapper, nested as a configuration nests them.
    std::shared_ptr<LazyFullScreenAd> chainAround(std::shared_ptr<IFullScreenAd> ad) {
        // From the outside in, the nest is slot, GenericAd with an interval of 0, waterfall,
        // guard, ad. The null ad is the waterfall's fallback.
        const auto waterfall = make_shared<MultiFullScreenAd>();
        waterfall->addItem(make_shared<GuardedFullScreenAd>(std::move(ad)));
        waterfall->addItem(make_shared<NullFullScreenAd>());
        return slotOf(make_shared<GenericAd>(waterfall, 0));
    }

    support::Journal journal;
    // The pause, in seconds, that has to pass after a show has closed before another slot may
    // start one.
    std::shared_ptr<Capper> capper = make_shared<Capper>(0.1f);
    std::shared_ptr<FakeFullScreenAd> a = make_shared<FakeFullScreenAd>(journal, "a");
    std::shared_ptr<FakeFullScreenAd> b = make_shared<FakeFullScreenAd>(journal, "b");
    std::shared_ptr<FakeBannerAd> wide = make_shared<FakeBannerAd>(journal, "wide", Pair(720, 112.5f));
    std::shared_ptr<FakeBannerAd> tall = make_shared<FakeBannerAd>(journal, "tall", Pair(300, 250));
};

TEST_F(AdWrappers, EventsPassEveryLayerOnceAndDestroyReachesTheCoreAndEndsThem) {
    const auto waterfall = make_shared<MultiBannerAd>();
    waterfall->addItem(make_shared<GuardedBannerAd>(wide));
    const auto bannerSlot = make_shared<LazyBannerAd>();
    // setAd() already starts a load, so the guard counts the endLoad() below as its own and the
    // slot reports itself loaded.
    bannerSlot->setAd(make_shared<kivo::KivoBannerAd>(waterfall));

    const std::tuple<std::shared_ptr<IAd>, support::FakeAd*, std::string> cases[]{
        {chainAround(a), a.get(), "a"}, {bannerSlot, wide.get(), "wide"}};
    for (const auto& [outer, inner, name] : cases) {
        support::Journal events;
        outer->addObserver(events.observer());
        inner->endLoad(true);
        inner->notifyClicked();
        EXPECT_TRUE(outer->isLoaded());
        EXPECT_THAT(events.take(), ElementsAre(name + " succeeded 0 ''", "loaded", "clicked"));

        journal.take();
        outer->destroy();
        inner->notifyClicked();
        EXPECT_THAT(journal.take(), ElementsAre(name + " destroy"));
        EXPECT_THAT(events.take(), IsEmpty());
    }
}

// Eight requests are made here and three reach the fake: the first load, the show of the loaded
// ad, and the load after that show has closed. The guard answers the others, with true only when
// the ad is already loaded.
TEST_F(AdWrappers, AGuardedFullScreenAdAnswersOverlappingRequestsItself) {
    GuardedFullScreenAd ad(a);
    EXPECT_EQ(finish(ad.show()), AdResult::Failed);
    const Started loaded(ad.load());
    EXPECT_FALSE(finish(ad.load()));
    a->endLoad(true);
    EXPECT_TRUE(loaded.get());
    EXPECT_TRUE(finish(ad.load()));

    const Started shown(ad.show());
    EXPECT_FALSE(ad.isLoaded());
    EXPECT_FALSE(finish(ad.load()));
    EXPECT_EQ(finish(ad.show()), AdResult::Failed);
    a->endShow(AdResult::Canceled);
    EXPECT_EQ(shown.get(), AdResult::Canceled);
    core::noAwait(ad.load());
    EXPECT_THAT(journal.take(), ElementsAre("a load", "a show", "a load"));
}

// A load that nobody asked for through the guard does not make it loaded. Two overlapping loads
// both go through and one result ends both; the third finds the ad loaded and gets true without a
// call.
TEST_F(AdWrappers, AGuardedBannerCountsOnlyItsOwnLoadsAndPassesOnASecondOne) {
    GuardedBannerAd ad(wide);
    wide->endLoad(true);
    EXPECT_FALSE(ad.isLoaded());
    const Started first(ad.load());
    const Started second(ad.load());
    wide->endLoad(true);
    EXPECT_TRUE(first.get() && second.get() && finish(ad.load()));
    EXPECT_THAT(journal.take(), ElementsAre("wide load", "wide load"));
}

// The expected values follow from a width cut to 320 and a corner rounded to whole pixels, from
// which the position is worked out again. For y = 100 the corner is 100 - 0.25 * 50 = 87.5, kept
// as 88, so 100.5 comes back. The resize then gives 100.5 - 15 = 85.5, kept as 86, and 86 + 15 =
// 101.
TEST_F(AdWrappers, ANullBannerKeepsItsGeometryInWholePixels) {
    NullBannerAd ad;
    ad.setSize(320.7f, 50);
    ad.setAnchor(0.5f, 0.25f);
    EXPECT_EQ(ad.getPosition(), Pair(0, 0.5f));
    ad.setPosition(100.9f, 100);
    EXPECT_EQ(ad.getPosition(), Pair(101, 100.5f));
    ad.setSize(100, 60);
    EXPECT_EQ(ad.getPosition(), Pair(101, 101));
    EXPECT_EQ(ad.getSize(), Pair(100, 60));
}

TEST_F(AdWrappers, ABannerWaterfallShowsTheBestItemThatHasLoaded) {
    MultiBannerAd ad;
    ad.addItem(wide);
    ad.addItem(nullptr);
    ad.addItem(tall);
    EXPECT_EQ(ad.getSize(), Pair(720, 250));
    const Started loaded(ad.load());
    EXPECT_THAT(journal.take(), ElementsAre("wide hidden", "tall hidden", "wide load"));
    wide->endLoad(false);
    tall->endLoad(true);
    EXPECT_TRUE(loaded.get());
    EXPECT_THAT(journal.take(), ElementsAre("tall load", "tall hidden"));

    ad.setVisible(true);
    // The earlier item takes over once it has loaded, and is shown before the other is hidden.
    // Positions go to both items, visible or not, while the final load() reaches neither.
    wide->endLoad(true);
    ad.setPosition(1, 2);
    EXPECT_FALSE(finish(ad.load()));
    EXPECT_THAT(journal.take(), ElementsAre("tall visible", "wide load", "wide visible", "tall hidden",
                                            "wide position 1 2", "tall position 1 2"));
}

// A failed show moves on to the next item and a canceled one ends the search. The item named ready
// is below b and already loaded, so it is neither shown nor reloaded, while empty gets a load
// without having had its turn.
TEST_F(AdWrappers, AFullScreenWaterfallShowsUntilAnItemDoesNotFailAndReloadsWhatIsEmpty) {
    MultiFullScreenAd ad;
    EXPECT_EQ(finish(ad.show()), AdResult::Failed);
    const auto ready = make_shared<FakeFullScreenAd>(journal, "ready");
    ready->loaded = true;
    for (const auto& item : {a, {}, b, ready, make_shared<FakeFullScreenAd>(journal, "empty")}) {
        ad.addItem(item);
    }
    const Started shown(ad.show());
    a->endShow(AdResult::Failed);
    b->endShow(AdResult::Canceled);
    EXPECT_EQ(shown.get(), AdResult::Canceled);
    EXPECT_THAT(journal.take(), ElementsAre("a show", "a load", "b show", "b load", "empty load"));
}

TEST_F(AdWrappers, OnlyACompletedShowStartsTheInterval) {
    GenericAd ad(a, 30);
    // Completed has to come last: it starts the interval, so a show after it in this loop would be
    // capped.
    for (const AdResult result : {AdResult::Failed, AdResult::Canceled, AdResult::Completed}) {
        a->loaded = true;
        a->onShow = [&] { a->endShow(result); };
        EXPECT_EQ(finish(ad.show()), result);
        EXPECT_THAT(journal.take(), ElementsAre("a show", "a load"));
    }
    a->loaded = true;
    // With the earlier messages dropped, the empty traffic below proves that a capped show does
    // not even test the connection.
    host.takeTraffic();
    scheduler.advance(29.9f);
    EXPECT_EQ(finish(ad.show()), AdResult::Capped);
    EXPECT_THAT(host.takeTraffic(), IsEmpty());

    scheduler.advance(0.2f);
    host.answer("Platform_testConnection", "false");
    EXPECT_EQ(finish(ad.show()), AdResult::NoInternet);
    EXPECT_THAT(host.takeTexts("*"), ElementsAre(testing::EndsWith(R"("time_out":0.20000000298023224})")));
    EXPECT_THAT(journal.take(), IsEmpty());
}

// The show asks for a load and then waits in full, even when that load ends at once: it is
// unfinished after 0.08 seconds and done after 0.13. The connection is judged before the load, so
// an offline show gives NoInternet although the ad has loaded.
TEST_F(AdWrappers, AnAdThatIsNotLoadedGetsATenthOfASecond) {
    const std::tuple<const char*, bool, AdResult> cases[]{{"false", true, AdResult::NoInternet},
                                                          {"true", false, AdResult::NotLoaded},
                                                          {"true", true, AdResult::Completed}};
    GenericAd ad(a, 0);
    a->onShow = [&] { a->endShow(AdResult::Completed); };
    for (const auto& [online, loads, result] : cases) {
        host.answer("Platform_testConnection", online);
        a->loaded = false;
        const Started shown(ad.show());
        EXPECT_THAT(journal.take(), ElementsAre("a load"));
        a->endLoad(loads);
        advance(0.08f);
        EXPECT_FALSE(shown.done());
        advance(0.05f);
        EXPECT_EQ(shown.get(), result);
    }
}

TEST_F(AdWrappers, SlotsShowOneAtATimeWithAPauseAndAShowThatThrowsUnlocksThem) {
    EXPECT_EQ(finish(slotOf(nullptr)->show()), AdResult::NotInitialized);
    EXPECT_FALSE(finish(slotOf(nullptr)->load()));
    const auto first = slotOf(a);
    const auto second = chainAround(b);
    b->endLoad(true);
    const Started shown(first->show());
    advance(1);
    EXPECT_EQ(finish(second->show()), AdResult::Capped);
    a->endShow(AdResult::Completed);
    EXPECT_EQ(shown.get(), AdResult::Completed);
    advance(0.08f);
    EXPECT_EQ(finish(second->show()), AdResult::Capped);
    advance(0.05f);

    b->onShow = [] { throw std::range_error("unsendable"); };
    EXPECT_THROW(finish(second->show()), std::range_error);
    // An exception frees the slots at once, without the pause. The load below must still reach the
    // fake, which it would not if the guard believed the ad was still being shown.
    EXPECT_FALSE(capper->isCapped());
    journal.take();
    core::noAwait(second->load());
    EXPECT_THAT(journal.take(), ElementsAre("b load"));
}

TEST_F(AdWrappers, ASlotDestroyedOrReleasedWhileItWaitsLeavesItsAdAlone) {
    enum class Waiting { ForLoad, ForTimer, ForClose };
    for (const bool destroy : {false, true}) {
        for (const Waiting waiting : {Waiting::ForLoad, Waiting::ForTimer, Waiting::ForClose}) {
            auto slot = chainAround(a);
            if (waiting != Waiting::ForLoad) {
                // After a failed load show() waits for its timer; after a successful one it opens
                // the ad and waits for the close.
                a->endLoad(waiting == Waiting::ForClose);
                core::noAwait(slot->show());
                deliver();
                EXPECT_TRUE(capper->isCapped());
            }
            destroy ? slot->destroy() : slot.reset();
            journal.take();

            // These late answers, and more time than the wait and the pause need, must not lead to
            // another call on the ad or keep the capper locked.
            a->endLoad(true);
            a->endShow(AdResult::Completed);
            advance(0.3f);
            EXPECT_THAT(journal.take(), IsEmpty());
            EXPECT_FALSE(capper->isCapped());
        }
    }
}

// Settings made before an ad arrives are kept and handed over ahead of its load. The first ad gets
// no size because none was set by then; the second gets 3 by 4.
TEST_F(AdWrappers, ABannerSlotHandsWhatItWasToldToEachAdThatArrives) {
    LazyBannerAd slot;
    EXPECT_EQ(slot.getSize(), Pair(0, 0));
    slot.setVisible(true);
    slot.setAnchor(0.5f, 0);
    slot.setPosition(240, 0);
    slot.setAd(wide);
    EXPECT_EQ(slot.getSize(), wide->getSize());
    wide->endLoad(true);
    EXPECT_THAT(journal.take(), ElementsAre("wide visible", "wide anchor 0.5 0", "wide position 240 0",
                                            "wide load", "wide hidden", "wide visible"));

    slot.setVisible(false);
    slot.setSize(3, 4);
    slot.setAd(tall);
    slot.addObserver(journal.observer());
    wide->notifyClicked();
    tall->endLoad(true);
    EXPECT_THAT(journal.take(), ElementsAre("wide hidden", "wide size 3 4", "tall hidden",
                                            "tall anchor 0.5 0", "tall position 240 0", "tall size 3 4",
                                            "tall load", "tall succeeded 0 ''", "loaded"));
}

// At 2.25 pixels to a point, x = 240 becomes 540 and y = 20 becomes (320 - 20) * 2.25 = 675. The
// anchor's y is turned over as 1 - y, so the initial 0 is passed on as 1 before anything is set.
TEST_F(AdWrappers, PointsFromTheBottomBecomePixelsFromTheTop) {
    kivo::KivoBannerAd ad(wide);
    EXPECT_EQ(ad.getAnchor(), Pair(0, 0));
    EXPECT_EQ(ad.getSize(), Pair(320, 50));
    ad.setAnchor(0.5f, 1);
    ad.setPosition(240, 20);
    ad.setSize(100, 40);
    EXPECT_EQ(ad.getPosition(), Pair(240, 20));
    EXPECT_THAT(journal.take(), ElementsAre("wide anchor 0 1", "wide anchor 0.5 0", "wide position 540 675",
                                            "wide size 225 90"));
}

} // namespace

} // namespace qo::ads
