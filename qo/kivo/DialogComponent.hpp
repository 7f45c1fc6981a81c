#pragma once

#include "qo/kivo/Dialog.hpp"

namespace qo::kivo {

/// A node that carries this is not paused under a dialog: it is told of the dialog instead.
class DialogComponent : public stage::Component {
public:
    static constexpr auto Name = "_qo_x_dialog_component_";

    DialogComponent() { setName(Name); }
    static DialogComponent* create() { return stage::make<DialogComponent>(); }

    void setPauseCallback(Dialog::Callback callback) { pause_ = std::move(callback); }
    void setResumeCallback(Dialog::Callback callback) { resume_ = std::move(callback); }

    void pause(Dialog& dialog) const { call(pause_, dialog); }
    void resume(Dialog& dialog) const { call(resume_, dialog); }

private:
    static void call(Dialog::Callback callback, Dialog& dialog) {
        if (callback) {
            callback(dialog);
        }
    }

    Dialog::Callback pause_;
    Dialog::Callback resume_;
};

} // namespace qo::kivo
