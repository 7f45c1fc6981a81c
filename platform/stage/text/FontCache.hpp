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

/// Reads each font file once. A missing or malformed one is reported once, and gives null.
class FontCache : public Current<FontCache> {
public:
    FontCache() = default;

    /// The empty name stands for the system's font.
    std::shared_ptr<const Font> trueType(std::string_view file);
    std::shared_ptr<const BitmapFont> bitmap(std::string_view file);

private:
    template <class T>
    using ByName = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    ByName<Font> trueType_;
    std::shared_ptr<const LazyFont> pictures_;
    ByName<BitmapFont> bitmap_;
};

} // namespace stage
