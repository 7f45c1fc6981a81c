#pragma once

#include "Classes/Game/Service/Analytics/Bundle.hpp"
#include "qo/core/IService.hpp"

namespace dizazavaz {

/// Where events go. A back end overrides those that it sends; the game itself speaks through `TrackHelper`.
class AnalyticsInterface : public qo::core::IService {
public:
    using Text = const std::string&;

    void destroy() override {}

    virtual void trackScreen(Text /*name*/) {}
    virtual void trackEvent(Bundle /*event*/) {}
    virtual void trackEcommerce(Text /*productId*/, Text /*productName*/, Text /*category*/, float /*price*/,
                                bool /*success*/) {}
    virtual void trackGameStart(Text /*type*/, Text /*difficulty*/) {}
    virtual void trackGameEnd(Text /*type*/, Text /*difficulty*/, int /*rank*/) {}
    virtual void trackConversion(Text /*name*/) {}
};

} // namespace dizazavaz
