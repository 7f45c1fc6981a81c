/*
 * Collects a path and parameters through setters that can be chained, and writes them as one JSON
 * object.
 */
#include "qo/facebook/GraphRequest.hpp"

#include <nlohmann/json.hpp>

namespace qo::facebook {

GraphRequest& GraphRequest::setPath(std::string path) {
    path_ = std::move(path);
    return *this;
}

GraphRequest& GraphRequest::setParameter(const std::string& key, std::string value) {
    parameters_[key] = std::move(value);
    return *this;
}

std::string GraphRequest::toString() const {
    // Both keys are there even if nothing was set: a new request gives
    // {"parameters":{},"path":""}.
    return nlohmann::json{{"parameters", parameters_}, {"path", path_}}.dump();
}

} // namespace qo::facebook
