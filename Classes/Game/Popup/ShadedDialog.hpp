#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "qo/kivo/Dialog.hpp"

namespace dizazavaz {

/// A dialog in the middle of the screen, over a shade.
class ShadedDialog : public Bound<qo::kivo::Dialog> {
public:
    bool init() override;
};

} // namespace dizazavaz
