#pragma once

#include "Classes/Game/Popup/ShadedDialog.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "qo/kivo/GenericLoader.hpp"
#include "qo/kivo/UiLoaders.hpp"

namespace dizazavaz {

/// What the two dialogs of a rating share: how they are read and tapped, and that the back key hides them.
class RatingDialog : public ShadedDialog {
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

    /// The answer to `resolveSelector` that makes a tap on the widget play the click and run `action`.
    static stage::Selector onClick(std::function<void()> action);

private:
    void onBackButtonPressed();
};

} // namespace dizazavaz
