/*
 * Runs the settings popup: sound switches, turn time, card style, language, the player's name and
 * avatar, links and the way to the shop. Loading finds the dialog, adds the name field and wires
 * the buttons; entering the scene then fills in the current values. A change is stored first, then
 * applied to the game and shown, and the opener hears of it through callbacks where it has to
 * redraw. The settings themselves live in the store and the player's data in the manager, so the
 * display is always refreshed from there.
 */
#include "Classes/Game/Popup/Settings/Settings.hpp"

#include "Classes/App/BuildSettings.hpp"
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Links.hpp"
#include "Classes/Game/Common/PlayerPlate.hpp"
#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Common/ShortName.hpp"
#include "Classes/Game/Manager/AppRateManager.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Popup/Shop/Shop.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "Classes/Game/Service/PlatformAgent.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/system/Device.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/TextField.hpp"

namespace dizazavaz {
namespace {

using stage::Button;
using stage::SettingsStore;
using stage::TextField;

// Limits both the name that is shown and the one that can be typed.
constexpr std::size_t LongestName = 10;
constexpr float NameFontSize = 13;
constexpr stage::Size NameTouchArea{60, 30};

constexpr int KnobTag = 1;
constexpr stage::Vec2 KnobOn{8, 8};
constexpr stage::Vec2 KnobOff{28, 8};
constexpr float KnobSeconds = 0.1f;

const PlayerData& user() {
    return PlayerManager::getInstance()->getPlayerData(UserSeat);
}

std::string shownName() {
    return common::shortNameByCharacters(user().name, LongestName);
}

void trackClick(const std::string& label) {
    TrackHelper::getInstance()->trackEventClick("Popup Settings", label);
}

// Steps to the next choice and wraps at the end: with a count of 3, choice 0 leads to 1, 1 to 2,
// and 2 back to 0.
void storeNextChoice(const char* key, int current, int count) {
    auto& store = SettingsStore::current();
    store.setInt(key, (current + 1) % count);
    store.flush();
}

void settingsBtnStatus(Button& button, bool on, bool animated) {
    stage::Node& knob = *button.child(KnobTag);
    const stage::Vec2 place = on ? KnobOn : KnobOff;
    // A quick second tap can come while the knob still slides; without the stop, two moves would
    // pull it to different places.
    knob.stopAllActions();
    if (animated) {
        knob.runAction(stage::act::moveTo(KnobSeconds, place));
    } else {
        knob.setPosition(place);
    }
    // The button changes its brightness at once, even while the knob is sliding.
    button.setBright(on);
}

void showCard(Button& button, const std::string& frameName) {
    stage::SpriteFrame* frame = stage::SpriteFrameCache::current().get(frameName);
    // Both looks get the same frame, so that a pressed card does not flash the old style.
    button.setPicture(Button::Look::Normal, frame);
    button.setPicture(Button::Look::Pressed, frame);
}

} // namespace

// Names the parts that the methods below use without a null test. A part that is newly used in
// that way belongs in this list too.
Settings::Settings() {
    for (const std::string& part : common::partsOfPlate("dialog_settings/info")) {
        need(part);
    }
    need<stage::Label>("dialog_settings/info/name");
    need<stage::Widget>("dialog_settings/info/name_plate");
    for (const char* name : {"visit_fanpage", "visit_website", "music", "sound", "short_time", "language",
                             "btn_more_chip", "card_0", "card_1", "change_avatar", "feedback"}) {
        need<Button>(std::string("dialog_settings/") + name);
    }
    // The knobs have no names and are found by their tag within the two switches.
    for (const char* name : {"music", "sound"}) {
        need(stage::format("dialog_settings/%s/#%d", name, KnobTag));
    }
    need<stage::Textual>("dialog_settings/settings_title/settings_version");
}

Settings* Settings::createPopup(Callbacks callbacks, bool centred) {
    breadcrumb();
    return readLayout<Settings>("Settings.ccbi", [&](Settings& popup) {
        popup.callbacks_ = std::move(callbacks);
        popup.centred_ = centred;
        if (centred) {
            // dialog_ is set in onNodeLoaded, so this counts on the layout having finished loading
            // before the function runs.
            configPosition(*popup.dialog_);
        }
    });
}

void Settings::onNodeLoaded() {
    // The dialog comes first, since the name field and the buttons are looked up through it.
    dialog_ = child("dialog_settings");
    info_ = dialog_->child("info");
    addNameEditText();
    configButtons();
}

void Settings::onEnter() {
    Panel::onEnter();
    // The knobs are placed without sliding, because nothing has been switched yet.
    settingsBtnStatus(button("music"), common::isSwitchedOn(common::MusicKey), false);
    settingsBtnStatus(button("sound"), common::isSwitchedOn(common::SoundKey), false);
    common::applyVolumes();
    GameManager::getInstance()->configTimeComputing();
    showChoices();
    updateInfomation();
    updateVersionTitle();
}

void Settings::onClosed() {
    // One callback at most reports the closing. The purchase is reported only if something was
    // bought, the popup is centred and the opener gave a callback for it; in any other case, such
    // as a purchase in a popup that is not centred, the plain one runs.
    const bool reportsPurchase = purchased_ && centred_ && callbacks_.closedAfterPurchase;
    run(reportsPurchase ? callbacks_.closedAfterPurchase : callbacks_.closed);
}

Button& Settings::button(std::string_view name) const {
    return *dialog_->child<Button>(name);
}

void Settings::configButtons() {
    // The inner function keeps its own copy of the action, as the one passed in lasts only for the
    // call. It keeps the label as a bare pointer, so labels must be literals or live as long as
    // the button. The click is tracked after the action has returned.
    const auto on = [this](std::string_view name, const char* label, const Callback& action) {
        wire(&button(name), [label, action] {
            action();
            trackClick(label);
        });
    };
    on("visit_fanpage", "Button fanpage", common::openSocialPage);
    on("visit_website", "Button website", [] { stage::Device::current().openUrl(build::Website); });
    on("music", "Button music", [this] { cbSwitch("music", common::MusicKey); });
    on("sound", "Button sound", [this] { cbSwitch("sound", common::SoundKey); });
    on("short_time", "Button change time", [this] { cbBtnSortTime(); });
    on("language", "Button language", [this] { cbChangeLanguage(); });
    on("btn_more_chip", "Button buy chip", [this] { cbShop(); });
    // Both cards belong to one style, front and back, so either of them changes it.
    on("card_0", "Button change card", [this] { cbChangeCards(); });
    on("card_1", "Button change card", [this] { cbChangeCards(); });
    on("change_avatar", "Button change avatar", [this] { cbChangeAvatar(); });
    on("feedback", "Button feedback", [] { AppRateManager::getInstance()->show(); });
    configResumeBackground(child<stage::Widget>("resume"), [] { trackClick("Button resume"); });
}

void Settings::addNameEditText() {
    auto* label = info_->child<stage::Label>("name");
    // The label stays in the layout only as a pattern: the field that replaces it takes its
    // position and colour.
    label->setVisible(false);

    auto* field = stage::make<TextField>(shownName(), "MyriadPro-Regular.ttf", NameFontSize);
    field->setName("name_field");
    // The field hangs from the middle of its top edge at the label's position.
    field->setAnchor({0.5f, 1});
    field->setPosition(label->position());
    field->setTouchArea(NameTouchArea);
    field->setMaxLength(LongestName);
    field->label().setTextColor(label->ink().color);
    field->placeholder().setTextColor(stage::color::White);
    for (stage::Label* text : {&field->label(), &field->placeholder()}) {
        text->setAlign(stage::TextAlign::Center);
        text->setVerticalAlign(stage::VerticalAlign::Center);
    }
    field->setEventCallback([this](TextField& sender, TextField::Event event) {
        editTextEventListener(sender, event == TextField::Event::KeyboardOpened);
    });
    info_->addChild(field);
    // A tap on the plate opens the keyboard as well, which gives a larger target than the field's
    // own touch area.
    wireTap(info_->child<stage::Widget>("name_plate"), [field] { field->edit(); }, TapSound::None);
}

// Opening the keyboard empties the field, so that the player types a new name instead of editing
// the old one. The other events try to take over what has been typed.
void Settings::editTextEventListener(TextField& field, bool keyboardOpened) {
    if (keyboardOpened) {
        field.setText("");
        return;
    }
    // Blanks alone would show no name at all.
    if (field.text().find_first_not_of(' ') == std::string::npos) {
        // The stored name and the placeholder stay as they were, and the opener is not told.
        return;
    }
    // The placeholder takes the new name, so that it is still there to see when the next opening
    // empties the text.
    field.placeholder().setText(field.text());
    auto* players = PlayerManager::getInstance();
    players->changeName(field.text());
    players->saveData();
    run(callbacks_.infoChanged);
}

void Settings::updateInfomation() {
    // The data is fetched anew at each call, so this must follow any change to the player.
    common::showPlayer(*info_, user(), shownName());
}

void Settings::updateVersionTitle() {
    const auto* platform = PlatformAgent::getInstance();
    dialog_->child("settings_title")
        ->child<stage::Textual>("settings_version")
        ->setText(languages().getText("settings_version") + " " + platform->getVersionName() + "  (" +
                  platform->getVersionCode() + ")");
}

// Reads the stored choices, so the methods that change one must store it before they call this.
// The first card shows the front of the style and the second its back, both by the same number.
void Settings::showChoices() {
    button("short_time").setText(stage::format("%us", common::turnTimeSeconds(common::storedTurnTime())));
    button("language").setBright(isVietnamese());
    showCard(button("card_0"), stage::format("card_%i.png", common::storedCardStyle()));
    showCard(button("card_1"), stage::format("back_%i.png", common::storedCardStyle()));
}

void Settings::cbChangeAvatar() {
    auto* players = PlayerManager::getInstance();
    players->changeAvatar();
    // The new avatar is saved before the plate is redrawn and the opener is told.
    players->saveData();
    updateInfomation();
    run(callbacks_.infoChanged);
}

void Settings::cbChangeCards() {
    storeNextChoice(common::CardStyleKey, common::storedCardStyle(), common::CardStyleCount);
    // The game is given no style here, so the new one has to be in the store before this call.
    GameManager::getInstance()->configCardResName();
    showChoices();
    run(callbacks_.cardStyleChanged);
}

void Settings::cbBtnSortTime() {
    storeNextChoice(common::TurnTimeKey, common::storedTurnTime(), common::TurnTimeCount);
    // As in onEnter, the game is told to work out its times again; here that must wait until the
    // new choice is stored.
    GameManager::getInstance()->configTimeComputing();
    showChoices();
}

void Settings::cbChangeLanguage() {
    using qo::language::Language;
    // There are two languages, and a tap swaps them: Vietnamese gives way to English, and anything
    // else to Vietnamese.
    languages().changeLanguage(isVietnamese() ? Language::English : Language::Vietnamese);
    showChoices();
    // The version line contains a translated word, so it has to be built again in the new
    // language.
    updateVersionTitle();
    run(callbacks_.languageChanged);
}

void Settings::cbSwitch(std::string_view name, const char* key) {
    // The new state is the opposite of the stored one, not of what the knob shows. A switch that
    // was on is stored as off, and its knob slides from x 8 to x 28.
    const bool on = !common::isSwitchedOn(key);
    auto& store = SettingsStore::current();
    store.setBool(key, on);
    store.flush();
    settingsBtnStatus(button(name), on, true);
    // The volumes are applied last, when the store already holds the new state.
    common::applyVolumes();
}

void Settings::cbShop() {
    // The player's chips may have changed in the shop, so the plate is redrawn and the opener told
    // whenever it closes, whether or not anything was bought.
    const auto closed = [this] {
        updateInfomation();
        run(callbacks_.infoChanged);
    };
    // The shop is added to this popup and not to its opener, so the settings stay beneath it. A
    // purchase only sets a flag here, which onClosed reads when the settings close in their turn.
    showOver(*this,
             Shop::createPopup({.closed = closed, .purchased = [this] { purchased_ = true; }}, centred_),
             popup_z::Shop);
}

} // namespace dizazavaz
