#pragma once

#include "platform/stage/render/Image.hpp"
#include "platform/stage/text/TextLayout.hpp"

namespace stage {

/// A laid-out text in pixels.
struct TextPicture {
    /// `density` is pixels to the point. A picture too large for a texture gets fewer.
    static TextPicture of(const TextLayout& layout, const Font& font, const TextInk& ink, float density);

    Image image;
    Rect
        area; ///< Where the image belongs in the layout's space. Marks, outline and shadow may leave the box.
};

} // namespace stage
