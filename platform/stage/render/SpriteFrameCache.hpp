#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/render/Catalog.hpp"
#include "platform/stage/render/SpriteFrame.hpp"
#include "platform/stage/render/TextureCache.hpp"

#include <set>

namespace stage {

using SpriteSheet = Catalog<SpriteFrame>;

/// The frames of a sheet or an atlas by name, kept in no cache. Nothing, and reported, when the file or its
/// picture is missing or malformed, or when a frame lies outside the picture.
std::optional<SpriteSheet>
readSpriteSheet(std::string_view file, TextureCache::Decoding decoding = TextureCache::Decoding::WhenDrawn);

/// The frames of every sheet that was added, by name.
class SpriteFrameCache : public Current<SpriteFrameCache> {
public:
    SpriteFrameCache() = default;

    /// Reads a sheet, unless that was tried before. A name that is taken keeps its first frame.
    void addSheet(std::string_view file);

    /// Null when there is no such frame.
    SpriteFrame* find(std::string_view name) const;

    /// Whether a picture of this name is a frame, or would be one but for a damaged sheet, as it is no file
    /// of its own either.
    bool names(std::string_view name) const;

    /// As `find`, for a frame that ought to be there: a missing one is reported once, unless a damaged sheet
    /// was reported, which is where it would have been.
    SpriteFrame* get(std::string_view name) const;

private:
    SpriteSheet frames_;
    std::set<std::string, std::less<>> sheets_;
    bool holdsDamagedSheet_ = false;
};

} // namespace stage
