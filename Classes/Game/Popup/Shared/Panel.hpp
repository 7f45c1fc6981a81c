#pragma once

#include "Classes/Game/Popup/Popup.hpp"

namespace dizazavaz {

/// A large popup: one that the user browses, and leaves by its cross or by a tap beside it.
class Panel : public Popup {
protected:
    void setClosedCallback(Callback closed) { closed_ = std::move(closed); }
    void onClosed() override { run(closed_); }

    /// Wires the cross and the shade behind the body. `afterwards` runs when either has closed the popup.
    void configResumeBackground(stage::Widget* shade, const Callback& afterwards = {});

    /// Where a body lies over the table.
    static void configPosition(stage::Node& body);

private:
    Callback closed_;
};

} // namespace dizazavaz
