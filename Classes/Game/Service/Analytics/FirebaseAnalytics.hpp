#pragma once

#include "Classes/Game/Service/Analytics/AnalyticsInterface.hpp"
#include "qo/firebase/analytics/IBridge.hpp"

namespace dizazavaz {

/// Drops every event until the plugin has confirmed its start. Dashboards rely on each name that it sends.
class FirebaseAnalytics : public AnalyticsInterface {
public:
    qo::core::Task<bool> initialize() override;

    void trackScreen(Text name) override;
    void trackEvent(Bundle event) override;
    void trackEcommerce(Text productId, Text productName, Text category, float price, bool success) override;
    void trackGameStart(Text type, Text difficulty) override;
    void trackGameEnd(Text type, Text difficulty, int rank) override;
    void trackConversion(Text name) override;

private:
    void send(Text name, const qo::firebase::analytics::Parameters& parameters);

    bool initialized_ = false;
    std::shared_ptr<qo::firebase::analytics::IBridge> plugin_;
};

} // namespace dizazavaz
