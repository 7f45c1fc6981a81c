#pragma once

#include "Classes/Game/Popup/Shared/Panel.hpp"
#include "Classes/Game/Popup/Shared/TabbedLists.hpp"

namespace dizazavaz {

/// The rule pages, and the way from them to the tutorial's first hand.
class Tutorial : public Creatable<Tutorial, Panel> {
public:
    Tutorial();

    static Tutorial* createPopup(Callback closed);

    void onNodeLoaded() override;

private:
    void drawRule();
    void drawCardsRank();
    void drawRaiseRule();
    void configButtons();
    void cbSwitchTutorial(int tab) { tabs_.select(tab); }

    TabbedLists tabs_;
    stage::Widget* play_ = nullptr;
    stage::Widget* resume_ = nullptr;
};

} // namespace dizazavaz
