#pragma once

#include "Classes/Game/Service/Analytics/AnalyticsInterface.hpp"
#include "qo/adjust/IBridge.hpp"

namespace dizazavaz {

/// Starts the attribution SDK, which counts installs by itself, and sends it no events.
class AdjustAnalytics : public AnalyticsInterface {
public:
    qo::core::Task<bool> initialize() override;

private:
    std::shared_ptr<qo::adjust::IBridge> plugin_;
};

} // namespace dizazavaz
