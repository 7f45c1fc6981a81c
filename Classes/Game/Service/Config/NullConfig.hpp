/*
 * Keeps one text for each key and parses it anew at each question, so the getter decides the type.
 * An unknown key throws, as does a text that does not begin with a number where one is asked for.
 */
#pragma once

#include "Classes/Game/Service/Config/ConfigInterface.hpp"

#include <map>

namespace dizazavaz {

/// Fixed values, for a build that has no server.
class NullConfig : public ConfigInterface {
public:
    explicit NullConfig(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}

    qo::core::Task<bool> initialize() override { co_return true; }
    void destroy() override {}

    // Only this exact spelling counts: "True" and "1" give false.
    bool getBool(const std::string& key) const override { return getString(key) == "true"; }
    std::int64_t getLong(const std::string& key) const override { return std::stoll(getString(key)); }
    double getDouble(const std::string& key) const override { return std::stod(getString(key)); }
    std::string getString(const std::string& key) const override { return texts_.at(key); }

private:
    std::map<std::string, std::string> texts_;
};

} // namespace dizazavaz
