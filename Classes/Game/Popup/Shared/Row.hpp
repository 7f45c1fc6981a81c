#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "platform/stage/text/Textual.hpp"

namespace dizazavaz {

/// One line of a popup's list. Its origin is its middle, and all its parts are children of one node.
class Row : public Bound<stage::Node> {
protected:
    Row() { need("parent"); }

    /// A text of the row's body that the set-up fills.
    void needText(std::string_view part) { need<stage::Textual>("parent/" + std::string(part)); }

    stage::Node& body() const { return *child("parent"); }

    void showText(std::string_view part, std::string_view text) const {
        body().child<stage::Textual>(part)->setText(text);
    }
};

} // namespace dizazavaz
