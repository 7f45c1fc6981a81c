#pragma once

#include <map>
#include <string>

namespace qo::facebook {

class GraphRequest {
public:
    GraphRequest& setPath(std::string path);

    /// Replaces an earlier value of that key.
    GraphRequest& setParameter(const std::string& key, std::string value);

    /// As JSON, for the Java side.
    std::string toString() const;

private:
    std::string path_;
    std::map<std::string, std::string> parameters_;
};

} // namespace qo::facebook
