#pragma once

#include "qo/core/PluginChannel.hpp"
#include "qo/firebase/performance/ITrace.hpp"

namespace qo::firebase::performance {

/// Talks on tags that end in its name. It needs nothing of the bridge that made it, and may outlive that.
class Trace final : public ITrace {
public:
    Trace(core::IMessageBridge& bridge, std::string name)
        : channel_(bridge, "FirebasePerformance_"), name_(std::move(name)) {}

    void start() override;
    void stop() override;
    void putMetric(const std::string& name, std::int64_t value) override;
    void incrementMetric(const std::string& name, std::int64_t increment) override;
    std::int64_t getLongMetric(const std::string& name) const override;

private:
    std::string call(const std::string& operation, const std::string& message = "") const;

    core::PluginChannel channel_;
    std::string name_;
};

} // namespace qo::firebase::performance
