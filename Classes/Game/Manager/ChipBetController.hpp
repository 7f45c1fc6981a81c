#pragma once

#include "platform/stage/text/Textual.hpp"

#include <memory>

namespace dizazavaz {

/// Writes the pot and the turn's largest bet into two labels, which must outlive it. Either may be missing.
class ChipBetController {
public:
    static std::unique_ptr<ChipBetController> create() { return std::make_unique<ChipBetController>(); }

    stage::Textual* getLabelChipTotal() const { return labelChipTotal_; }
    void setLabelChipTotal(stage::Textual* label) { labelChipTotal_ = label; }
    stage::Textual* getLabelChipBetting() const { return labelChipBetting_; }
    void setLabelChipBetting(stage::Textual* label) { labelChipBetting_ = label; }

    void updateLabelChipTotal();
    void updateLabelChipBetting();
    void updateLabels();

private:
    stage::Textual* labelChipTotal_ = nullptr;
    stage::Textual* labelChipBetting_ = nullptr;
};

} // namespace dizazavaz
