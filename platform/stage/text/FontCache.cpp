/*
 * Finds fonts by file name in maps that keep a failed load as null too, so that a damaged file is
 * not read again on the next request.
 */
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
    file = file.empty() ? STAGE_SYSTEM_FONT : file;
    auto found = trueType_.find(file);
    if (found == trueType_.end()) {
        std::unique_ptr<Font> font = Font::load(file);
        if (font) {
            // Emoji, which the game's typefaces lack. Without the font, none show, and text fields refuse
            // them.
            if (!pictures_) {
                pictures_ = std::make_shared<LazyFont>(STAGE_EMOJI_FONT);
            }
            font->setFallback(pictures_);
        }
        found = trueType_.emplace(file, std::move(font)).first;
    }
    return found->second ? found->second : standIn(file);
}

std::shared_ptr<const Font> FontCache::standIn(std::string_view damaged) {
    for (const auto& [file, font] : trueType_) {
        if (font) {
            return font;
        }
    }
    // Ends the recursion: `trueType` comes back here when the system's font fails as well, and
    // then nothing is left to try.
    return damaged == STAGE_SYSTEM_FONT ? nullptr : trueType(STAGE_SYSTEM_FONT);
}

std::shared_ptr<const BitmapFont> FontCache::bitmap(std::string_view file) {
    return cached<BitmapFont>(bitmap_, file);
}

} // namespace stage
