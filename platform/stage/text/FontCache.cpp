#include "platform/stage/text/FontCache.hpp"

#include "platform/stage/text/BitmapFont.hpp"
#include "platform/stage/text/Font.hpp"

namespace stage {
namespace {

template <class T>
std::shared_ptr<const T> cached(auto& fonts, std::string_view file) {
    if (const auto found = fonts.find(file); found != fonts.end()) {
        return found->second;
    }
    return fonts.emplace(file, T::load(file)).first->second;
}

} // namespace

std::shared_ptr<const Font> FontCache::trueType(std::string_view file) {
    return cached<Font>(trueType_, file.empty() ? STAGE_SYSTEM_FONT : file);
}

std::shared_ptr<const BitmapFont> FontCache::bitmap(std::string_view file) {
    return cached<BitmapFont>(bitmap_, file);
}

} // namespace stage
