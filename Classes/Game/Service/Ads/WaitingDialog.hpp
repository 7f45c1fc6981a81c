#pragma once

#include "Classes/Game/Popup/ShadedDialog.hpp"

namespace dizazavaz {

/// Nothing but a shade, which keeps every touch from the screen while an ad is on its way.
class WaitingDialog : public Creatable<WaitingDialog, ShadedDialog> {
public:
    WaitingDialog() {
        setZOrder(999999);
        setIgnoreTouchOutside(true);
    }
};

} // namespace dizazavaz
