#pragma once

#include <string>
#include <string_view>

namespace stage {

/// A node that shows a text, whichever kind a layout file made it: `child<Textual>("title")->setText(…)`.
class Textual {
public:
    virtual ~Textual() = default;

    virtual const std::string& text() const = 0;

    /// Takes UTF-8. Bytes that are not show as a replacement mark.
    virtual void setText(std::string_view text) = 0;
};

} // namespace stage
