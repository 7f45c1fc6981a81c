#pragma once

#include "Classes/Game/Common/Taps.hpp"
#include "Classes/Game/Popup/ShadedDialog.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "qo/kivo/GenericLoader.hpp"
#include "qo/kivo/UiLoaders.hpp"

namespace dizazavaz {

/// What the two dialogs of a rating share: how they are read and tapped, and that the back key hides them.
/// They take taps from the end of their showing to the start of their hiding.
class RatingDialog : public ShadedDialog, public Entrance {
public:
    bool init() override;

protected:
    /// Reads the layout file that is named after the class.
    template <class Self>
    static Self* open(const std::string& className) {
        auto& reader = stage::LayoutReader::current();
        reader.registerLoader(className, qo::GenericLoader<Self, qo::UiWidgetLoader>::loader());
        return reader.read<Self>("Popup/" + className);
    }

    /// The answer to `resolveSelector` that wires a tap on the widget to `action`.
    static stage::Selector onClick(std::function<void()> action);

private:
    void onBackButtonPressed();
};

} // namespace dizazavaz
