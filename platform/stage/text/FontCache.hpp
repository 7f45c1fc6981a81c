#pragma once

#include "platform/stage/base/Current.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class BitmapFont;
class Font;
class LazyFont;

/// Reads each font file once. A missing or malformed one is reported once, and another face stands in for it:
/// one that was read, or else the system's. Null only when the system's font cannot be read either.
class FontCache : public Current<FontCache> {
public:
    FontCache() = default;

    /// The empty name stands for the system's font.
    std::shared_ptr<const Font> trueType(std::string_view file);
    std::shared_ptr<const BitmapFont> bitmap(std::string_view file);

private:
    std::shared_ptr<const Font> standIn(std::string_view damaged);

    template <class T>
    using ByName = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    ByName<Font> trueType_;
    std::shared_ptr<const LazyFont> pictures_;
    ByName<BitmapFont> bitmap_;
};

} // namespace stage
