#pragma once

#include "platform/stage/base/Geometry.hpp"

namespace stage {

class Material;
class Texture;

enum class Blend { Normal, Additive };

/// What an area is filled with. The default is plain colour; `Paint{texture}` is the whole of a picture.
struct Paint {
    Texture* texture = nullptr;

    /// From fractions of the area, y up, to fractions of the texture, y down.
    Transform mapping{{1, 0}, {0, -1}, {0, 1}};

    Material* material = nullptr; ///< Null: the texture times the tint.
    Blend blend = Blend::Normal;

    /// Of the texture, in fractions with y down: the whole frame that the mapping draws from, however little
    /// of it is shown, so that a picture that holds only what is drawn holds it whole.
    Rect frame{{0, 0}, {1, 1}};

    /// Shows only that part, given in fractions with y up. A negative size mirrors it.
    constexpr Paint part(const Rect& fractions) const {
        const Transform inner{{fractions.size.width, 0}, {0, fractions.size.height}, fractions.origin};
        return {texture, mapping * inner, material, blend, frame};
    }
};

} // namespace stage
