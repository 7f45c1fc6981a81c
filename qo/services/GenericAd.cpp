/*
 * Carries out one show of a wrapped full-screen ad: the interval check, a short connection test,
 * the show itself, then a reload. An ad that is not loaded begins loading in parallel with the
 * test, and a second look at isLoaded() decides whether it was ready in time.
 */
#include "qo/services/GenericAd.hpp"

#include "qo/core/Delay.hpp"
#include "qo/core/NoAwait.hpp"
#include "qo/core/Platform.hpp"
#include "qo/core/When.hpp"

namespace qo::services {

using ads::AdResult;

namespace {

constexpr float ConnectionTimeOut = 0.2f;
constexpr float LastChanceToLoad = 0.1f;

core::Task<> testConnectionInto(std::shared_ptr<bool> online) {
    *online = co_await GenericAd::testConnection(ConnectionTimeOut);
}

core::Task<bool> testConnectionWhileLoading(core::Task<bool> load) {
    core::noAwait(std::move(load));
    const auto online = std::make_shared<bool>(false);
    // whenAll waits for both, so a test that answers at once still leaves the load 0.1 seconds.
    co_await core::whenAll([] { return core::wait(LastChanceToLoad); },
                           [online] { return testConnectionInto(online); });
    co_return *online;
}

} // namespace

core::Task<bool> GenericAd::testConnection(float timeOut) {
    return core::Platform::testConnection(CONNECTION_TEST_HOST, timeOut);
}

core::Task<AdResult> GenericAd::show() {
    if (intervalCapper_.isCapped()) {
        co_return AdResult::Capped;
    }
    const auto alive = watch();
    if (!co_await (isLoaded() ? testConnection(ConnectionTimeOut) : testConnectionWhileLoading(load()))) {
        co_return AdResult::NoInternet;
    }
    if (!alive || !isLoaded()) {
        co_return AdResult::NotLoaded;
    }

    const AdResult result = co_await ad_->show();
    // This wrapper may be gone after a wait, so alive is checked before its members are used.
    if (alive) {
        core::noAwait(load());
    }
    // Results other than Completed do not start the interval.
    if (alive && result == AdResult::Completed) {
        intervalCapper_.cap();
    }
    co_return result;
}

} // namespace qo::services
