#pragma once

#include "qo/core/IService.hpp"

#include <concepts>
#include <memory>
#include <vector>

namespace qo::core {
namespace detail {

class ServiceLocatorImpl {
public:
    using Release = void (*)();

    static ServiceLocatorImpl& instance();

    template <class I>
    static std::shared_ptr<I>& getService() {
        static std::shared_ptr<I> slot;
        return slot;
    }

    /// Notes what has been put in `slot`, and how to empty that.
    void add(const void* slot, IService& service, Release release);

    /// Destroys the service in `slot`, if there is one, and empties it.
    void remove(const void* slot);
    void removeAll();

private:
    struct Provided {
        const void* slot;
        IService* service;
        Release release;
    };

    std::vector<Provided> provided_;
};

} // namespace detail

/// The process's services, each under its interface. Engine thread only.
class ServiceLocator {
public:
    ServiceLocator() = delete;

    /// Calls `destroy` on the service that is replaced, and never `initialize` on the new one.
    template <class I, std::derived_from<IService> T>
        requires std::derived_from<T, I>
    static void provide(std::shared_ptr<T> service) {
        auto& slot = Impl::getService<I>();
        Impl::instance().remove(&slot);
        if (service) {
            Impl::instance().add(&slot, *service, [] { Impl::getService<I>().reset(); });
            slot = std::move(service);
        }
    }

    /// Empty until a service is provided. The reference stays valid and sees later replacements.
    template <class I>
    static const std::shared_ptr<I>& resolve() {
        return Impl::getService<I>();
    }

    /// Destroys and releases every service, newest first, so that each can still use those it was built on.
    static void clear() { Impl::instance().removeAll(); }

private:
    using Impl = detail::ServiceLocatorImpl;
};

} // namespace qo::core
