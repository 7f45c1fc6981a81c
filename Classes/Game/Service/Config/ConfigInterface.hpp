#pragma once

#include "qo/core/IService.hpp"

#include <cstdint>
#include <string>

namespace dizazavaz {

/// Values that a server may change. A key that is unknown, or of another type, may throw.
class ConfigInterface : public qo::core::IService {
public:
    virtual bool getBool(const std::string& key) const = 0;
    virtual std::int64_t getLong(const std::string& key) const = 0;
    virtual double getDouble(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;
};

/// The one value that the game reads, and the asset that holds its default.
inline constexpr auto AdConfigKey = "ad_config";
inline constexpr auto AdConfigAsset = "configs/ads/brusk_android.json";

} // namespace dizazavaz
