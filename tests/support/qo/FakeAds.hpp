/*
 * Stands in for real ads, so that a test decides when a load or a show ends and can read back what
 * was asked. `FakeAd` holds the loading part that both kinds share, and the full-screen and banner
 * ads add their own calls. All of them write to a `Journal`, which can also record an ad's events,
 * so requests and events end up in one sequence.
 */
#pragma once

#include "qo/ads/AsyncHelper.hpp"
#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/ads/ObservableAd.hpp"
#include "qo/core/Text.hpp"

#include <vector>

namespace support {

/// What has happened, in words and in order.
struct Journal {
    using Lines = std::vector<std::string>;

    // Leaves the journal empty, so the next call returns just what has happened since.
    Lines take() { return std::exchange(lines, {}); }

    /// Notes an ad's events.
    qo::ads::AdObserver observer() {
        // The callbacks hold `this`, so the journal must stay in place and outlive the ads it
        // observes.
        return {.onLoaded = [this] { lines.emplace_back("loaded"); },
                .onLoadResult =
                    [this](const qo::ads::AdLoadResult& load) {
                        // A failed load of network "x" with code 3 and message "no fill" reads: x
                        // failed 3 'no fill'.
                        lines.push_back(qo::core::format("%s %s %d '%s'", load.network.c_str(),
                                                         load.result ? "succeeded" : "failed", load.errorCode,
                                                         load.errorMessage.c_str()));
                    },
                .onClicked = [this] { lines.emplace_back("clicked"); }};
    }

    Lines lines;
};

/// An ad that notes what it is asked, and whose loads end when the test says so.
class FakeAd : public qo::ads::ObservableAd {
public:
    // Keeps a reference to the journal, which must outlive the ad, as even `onDestroy` writes to
    // it.
    FakeAd(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    using ObservableAd::notifyClicked;

    bool isLoaded() const override { return loaded; }

    qo::core::Task<bool> load() override {
        note("load");
        // Starts nothing, so the task stays open until `endLoad`.
        return loader_.process([] {});
    }

    void endLoad(bool succeeded) {
        // Set before the load is finished, so that code which goes on from there already sees the
        // right `isLoaded`.
        loaded = succeeded;
        finishLoad(loader_, {name_, succeeded});
        if (succeeded) {
            notifyLoaded();
        }
    }

    bool loaded = false;

protected:
    void note(const std::string& what) { journal_.lines.push_back(name_ + " " + what); }

private:
    void onDestroy() override { note("destroy"); }

    Journal& journal_;
    std::string name_;
    qo::ads::AsyncHelper<bool> loader_;
};

class FakeFullScreenAd final : public qo::ads::IFullScreenAd, public FakeAd {
public:
    using FakeAd::FakeAd;

    qo::core::Task<qo::ads::AdResult> show() override {
        note("show");
        // A load is good for one show: the ad counts as used up from the moment it is asked, not
        // when `endShow` is called.
        loaded = false;
        return displayer_.process(onShow);
    }

    void endShow(qo::ads::AdResult result) { displayer_.resolve(result); }

    // Handed over at each `show`, so it must be set before that call.
    std::function<void()> onShow = [] {};

private:
    qo::ads::AsyncHelper<qo::ads::AdResult> displayer_;
};

class FakeBannerAd final : public qo::ads::IBannerAd, public FakeAd {
public:
    // The size given here is not noted, unlike one set by `setSize`.
    FakeBannerAd(Journal& journal, std::string name, Pair size = {})
        : FakeAd(journal, std::move(name)), size_(size) {}

    bool isVisible() const override { return visible_; }
    // Stores the new state and picks the word from it in one go. Setting the same state twice is
    // noted twice.
    void setVisible(bool visible) override { note((visible_ = visible) ? "visible" : "hidden"); }
    Pair getAnchor() const override { return anchor_; }
    void setAnchor(float x, float y) override { anchor_ = notePair("anchor", x, y); }
    Pair getPosition() const override { return position_; }
    void setPosition(float x, float y) override { position_ = notePair("position", x, y); }
    Pair getSize() const override { return size_; }
    void setSize(float width, float height) override { size_ = notePair("size", width, height); }

private:
    // Returns what it has noted, so a setter stores the same numbers. An anchor of 0.5 and 1 for
    // "b" reads: b anchor 0.5 1.
    Pair notePair(const char* what, float first, float second) {
        note(qo::core::format("%s %g %g", what, first, second));
        return {first, second};
    }

    bool visible_ = false;
    Pair anchor_;
    Pair position_;
    Pair size_;
};

} // namespace support
