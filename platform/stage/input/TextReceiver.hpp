#pragma once

#include "platform/stage/base/Geometry.hpp"

#include <string_view>

namespace stage {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What the keyboard types into while it is open. A receiver closes the keyboard before it leaves the scene.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void onText(std::string_view utf8) = 0;
    virtual void onEditKey(EditKey key) = 0;
    virtual void onKeyboardClosed() = 0;

    /// Whether a touch at this world point leaves the keyboard open.
    virtual bool keepsKeyboardAt(Vec2 location) const = 0;
};

} // namespace stage
