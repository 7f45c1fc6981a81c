#pragma once

#include "Classes/Game/Popup/Shared/Panel.hpp"

namespace stage {
class Button;
class TextField;
} // namespace stage

namespace dizazavaz {

/// The user's profile and choices. Each takes effect, and is stored, as it is made.
class Settings : public Creatable<Settings, Panel> {
public:
    struct Callbacks {
        Callback infoChanged; ///< The name, the avatar or the chips may be different.
        Callback languageChanged;
        Callback cardStyleChanged;
        Callback closed;
        Callback closedAfterPurchase; ///< Runs in place of `closed`, and only for a centred popup.
    };

    Settings();

    static Settings* createPopup(Callbacks callbacks, bool centred);

    void onNodeLoaded() override;
    void onEnter() override;

private:
    void onClosed() override;

    stage::Button& button(std::string_view name) const;
    void configButtons();
    void addNameEditText();
    void editTextEventListener(stage::TextField& field, bool keyboardOpened);

    void updateInfomation();
    void updateVersionTitle();
    void showChoices();

    void cbChangeAvatar();
    void cbChangeCards();
    void cbBtnSortTime();
    void cbChangeLanguage();
    void cbSwitch(std::string_view name, const char* key);
    void cbShop();

    Callbacks callbacks_;
    stage::Node* dialog_ = nullptr;
    stage::Node* info_ = nullptr;
    bool centred_ = false;
    bool purchased_ = false;
};

} // namespace dizazavaz
