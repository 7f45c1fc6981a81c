#pragma once

#include "Classes/Game/Popup/AppRate/RatingDialog.hpp"
#include "platform/stage/render/Sprite.hpp"

#include <array>

namespace dizazavaz {

/// Five stars. A good rating leads to the store page, and a poor one to the feedback dialog.
class AppRateDialog : public Creatable<AppRateDialog, RatingDialog> {
public:
    AppRateDialog();

    /// Null when the layout file cannot be read.
    static AppRateDialog* openNode() { return open<AppRateDialog>("AppRateDialog"); }

    stage::Selector resolveSelector(std::string_view name) override;

private:
    static constexpr std::size_t StarCount = 5;

    void onStarPressed(std::size_t pressed);

    std::array<stage::Ref<stage::Sprite>, StarCount> litStars_;
    std::array<stage::Ref<stage::Widget>, StarCount> unlitStars_;
};

} // namespace dizazavaz
