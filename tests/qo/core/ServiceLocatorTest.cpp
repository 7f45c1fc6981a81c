/*
 * Checks when the service locator destroys and releases what it holds, on replacement and on
 * clearing. Services write their destroy calls and deletions to a shared list, and each destroy
 * also looks up another service, which shows what can still be resolved at that moment.
 */
#include "qo/core/ServiceLocator.hpp"

#include <gmock/gmock.h>

namespace qo::core {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

// The number has no use inside the struct. It only makes distinct types, and the locator keeps one
// service per type.
template <int Number>
struct INamed {
    virtual ~INamed() = default;
    std::string name;
};

using IFirst = INamed<1>;
using ISecond = INamed<2>;

template <class I>
class Service : public I, public IService {
public:
    Service(std::string name, Events& events) : events_(events) { this->name = std::move(name); }
    ~Service() override { events_.push_back("delete " + this->name); }

    // Throws so that the test fails if providing a service ever initializes it.
    Task<bool> initialize() override { throw std::logic_error("The locator initializes nothing"); }

    void destroy() override {
        // The result is used without a null check, so an IFirst must still be registered whenever
        // a service is destroyed.
        events_.push_back("destroy " + this->name + " seeing " + ServiceLocator::resolve<IFirst>()->name);
    }

private:
    Events& events_;
};

TEST(ServiceLocator, DestroysAServiceBeforeReplacingItAndClearsNewestFirst) {
    Events events;
    // This refers to the locator's own slot, not to a copy, so the same variable reads null, then
    // "b", then null again as the slot changes.
    const auto& first = ServiceLocator::resolve<IFirst>();
    EXPECT_EQ(first, nullptr);

    ServiceLocator::provide<IFirst>(std::make_shared<Service<IFirst>>("a", events));
    ServiceLocator::provide<IFirst>(std::make_shared<Service<IFirst>>("b", events));
    ServiceLocator::provide<ISecond>(std::make_shared<Service<ISecond>>("c", events));
    EXPECT_EQ(first->name, "b");
    // Service a still finds itself while it is destroyed, so the slot is changed only afterwards.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("destroy a seeing a", "delete a"));

    ServiceLocator::clear();
    EXPECT_EQ(first, nullptr);
    // Service c was provided last and goes first, fully deleted before b is destroyed, so it could
    // still use b.
    EXPECT_THAT(events, ElementsAre("destroy c seeing b", "delete c", "destroy b seeing b", "delete b"));
}

} // namespace
} // namespace qo::core
