#pragma once

#include <cstddef>

namespace qo::kivo {

class Dialog;

/// A stack of dialogs. Levels count from 1 at the bottom; `Dialog::TopLevel` stands for the top.
class IDialogManager {
public:
    virtual ~IDialogManager() = default;

    /// A push or a pop waits in a queue until its turn has come and its level fits.
    virtual void pushDialog(Dialog& dialog) = 0;
    virtual void pushDialog(Dialog& dialog, std::size_t level) = 0;
    virtual void popDialog(Dialog& dialog) = 0;
    virtual void popDialog() = 0;

    /// Null where there is none.
    virtual Dialog* getDialog(std::size_t level) const = 0;
    virtual Dialog* getTopDialog() const = 0;

    /// How many dialogs are stacked.
    virtual std::size_t getLevel() const = 0;
};

} // namespace qo::kivo
