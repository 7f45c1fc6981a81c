/*
 * Sends each operation under a name built from the operation and the trace's own name, so the
 * message itself need not say which trace is meant.
 */
#include "qo/firebase/performance/Trace.hpp"

#include <nlohmann/json.hpp>

namespace qo::firebase::performance {

using nlohmann::json;

void Trace::start() {
    call("start");
}

void Trace::stop() {
    call("stop");
}

void Trace::putMetric(const std::string& name, std::int64_t value) {
    call("putMetric", json{{"key", name}, {"value", value}}.dump());
}

void Trace::incrementMetric(const std::string& name, std::int64_t increment) {
    call("incrementMetric", json{{"key", name}, {"value", increment}}.dump());
}

std::int64_t Trace::getLongMetric(const std::string& name) const {
    return std::stoll(call("getLongMetric", name));
}

std::string Trace::call(const std::string& operation, const std::string& message) const {
    // For a trace named `load`, `start` becomes `start_load`. Traces of the same name share these.
    return channel_.call(operation + '_' + name_, message);
}

} // namespace qo::firebase::performance
