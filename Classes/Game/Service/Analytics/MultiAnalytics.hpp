/*
 * Stands in for a single back end and repeats each tracking call to a list of them that it owns.
 * The calls all go through `tell`, which gets the interface method as a pointer. Add the back ends
 * before `initialize`, which goes through the list once and must not see it change while it waits.
 */
#pragma once

#include "Classes/Game/Service/Analytics/AnalyticsInterface.hpp"

#include <memory>

namespace dizazavaz {

/// Starts its back ends, and hands them every event, in the order in which they were added.
class MultiAnalytics : public AnalyticsInterface {
public:
    void addAnalytics(std::unique_ptr<AnalyticsInterface> backEnd) {
        backEnds_.push_back(std::move(backEnd));
    }

    qo::core::Task<bool> initialize() override {
        // One at a time, so a slow start holds up those behind it. Results are ignored: a back end
        // that fails stays in the list and still gets events.
        for (const auto& backEnd : backEnds_) {
            co_await backEnd->initialize();
        }
        co_return true;
    }

    void trackScreen(Text name) override { tell(&AnalyticsInterface::trackScreen, name); }
    void trackEvent(Bundle event) override { tell(&AnalyticsInterface::trackEvent, event); }
    void trackConversion(Text name) override { tell(&AnalyticsInterface::trackConversion, name); }

    void trackEcommerce(Text productId, Text productName, Text category, float price, bool success) override {
        tell(&AnalyticsInterface::trackEcommerce, productId, productName, category, price, success);
    }

    void trackGameStart(Text type, Text difficulty) override {
        tell(&AnalyticsInterface::trackGameStart, type, difficulty);
    }

    void trackGameEnd(Text type, Text difficulty, int rank) override {
        tell(&AnalyticsInterface::trackGameEnd, type, difficulty, rank);
    }

private:
    // A call through a pointer to a virtual method still reaches the back end's override. The
    // arguments stay constant here, and each back end gets its own copy of a `Bundle`.
    void tell(auto operation, const auto&... arguments) {
        for (const auto& backEnd : backEnds_) {
            (*backEnd.*operation)(arguments...);
        }
    }

    std::vector<std::unique_ptr<AnalyticsInterface>> backEnds_;
};

} // namespace dizazavaz
