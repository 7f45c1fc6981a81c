/*
 * Drives the settings popup through taps, typed text and the back key, and compares what it shows
 * with what is stored. Each test begins the game, with stored entries where it needs them, opens
 * the popup through openSettings() and then reads named nodes, committed values and sounds or
 * events. The popup's callbacks leave their names in calls, so its order tells which of them fired
 * and when.
 */
#include "Classes/Game/Popup/Settings/Settings.hpp"

#include "Classes/App/BuildSettings.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Popup/Shop/Shop.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/system/Device.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/TextField.hpp"
#include "tests/game/popup/PanelFixture.hpp"

namespace dizazavaz {
namespace {

using namespace testing;

class SettingsPopup : public support::PanelFixture {
protected:
    void openSettings(bool centred = false) {
        open(Settings::createPopup(
            {note("info"), note("language"), note("cards"), note("closed"), note("purchased")}, centred));
    }

    // The knob is the second child of a switch. Its x tells the state: 8 while sounding, 28 once
    // muted.
    static stage::Vec2 knob(std::string_view name) { return find(name)->child(1)->position(); }
};

TEST_F(SettingsPopup, SwitchesMuteAtOnceAndAreRemembered) {
    begin();
    openSettings();
    const auto& audio = stage::Audio::current();
    EXPECT_EQ(knob("music"), (stage::Vec2{8, 8}));

    // The later taps come while the knob is still moving.
    for (int taps = 0; taps < 3; ++taps) {
        // An odd number of taps has to end on the other side: on, muted, on, muted. A tap counts
        // even when it interrupts the slide of the one before.
        tap("music");
    }
    advance(0.2f);
    EXPECT_NEAR(knob("music").x, 28, 0.01);
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(audio.effectsVolume(), 1);
    tap("sound");
    EXPECT_EQ(audio.effectsVolume(), 0);

    // This begin() is given no entries, so the muted switches below come from what the taps
    // stored.
    kill();
    begin();
    openSettings();
    for (const char* name : {"music", "sound"}) {
        EXPECT_EQ(knob(name), (stage::Vec2{28, 8}));
        EXPECT_FALSE(find<stage::Button>(name)->isBright());
    }
}

TEST_F(SettingsPopup, TurnTimeAndCardStyleGoRound) {
    begin({{"KEY_CARDS_TYPES", "3"}});
    openSettings();
    const auto* game = GameManager::getInstance();
    EXPECT_EQ(textOf("short_time"), "20s");
    // The turn time starts at 20 and steps to 30, then wraps to 10 and returns to 20. The label
    // and the manager must agree after each tap.
    for (const unsigned seconds : {30u, 10u, 20u}) {
        tap("short_time");
        EXPECT_EQ(textOf("short_time"), std::to_string(seconds) + "s");
        EXPECT_EQ(game->getMaxTimeComputing(), seconds);
    }

    // Both cards step one shared style forward. From the stored 3, a tap on card_0 gives 4, and a
    // tap on card_1 wraps from 4 to 0.
    for (const auto& [card, style] : {std::pair<std::string, std::string>{"card_0", "4"}, {"card_1", "0"}}) {
        tap(card);
        EXPECT_EQ(game->getCardResName(), style);
        EXPECT_EQ(committed()["KEY_CARDS_TYPES"], style);
        EXPECT_TRUE(showsFrame(&find<stage::Button>("card_1")->image(stage::Button::Look::Normal),
                               "back_" + style + ".png"));
    }
    EXPECT_THAT(calls, ElementsAre("cards", "cards"));
}

TEST_F(SettingsPopup, TheLanguageChangesInPlace) {
    host.answer("Platform_getVersionName", "2.5");
    host.answer("Platform_getVersionCode", "41");
    begin();
    openSettings();
    EXPECT_EQ(textOf("settings_version"), "Version 2.5  (41)");

    tap("language");
    EXPECT_TRUE(shows("Cài đặt"));
    EXPECT_EQ(textOf("settings_version"), "Phiên bản 2.5  (41)");
    EXPECT_TRUE(find<stage::Button>("language")->isBright());

    tap("language");
    EXPECT_TRUE(shows("Settings"));
    EXPECT_FALSE(find<stage::Button>("language")->isBright());
    EXPECT_THAT(calls, ElementsAre("language", "language"));
}

TEST_F(SettingsPopup, ANewNameAndAvatarAreStoredAtOnceAndNamesAreCutAtWholeCharacters) {
    begin({{"KEY_USER_NAME", "Nguyễn Thị Ánh"}, {"KEY_USER_AVARTAR", "5"}});
    openSettings();
    const auto* field = find<stage::TextField>();
    // The shown name is cut to ten characters plus two dots. Accented letters take several bytes
    // in UTF-8, so a cut counted in bytes could split one. A typed name is cut to ten as well, but
    // stored without dots.
    EXPECT_EQ(field->placeholder().text(), "Nguyễn Thị..");

    tap(*field);
    type("Đặng Hữu Phước");
    pressEnter();
    EXPECT_EQ(committed()["KEY_USER_NAME"], "Đặng Hữu P");

    // The back key closes the keyboard, and not the popup. Nothing was typed, so the name stays.
    tap("name_plate");
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->text(), "");
    pressBack();
    EXPECT_EQ(field->placeholder().text(), "Đặng Hữu P");
    EXPECT_THAT(calls, ElementsAre("info"));

    // Blanks alone are no name either; a picture is one.
    for (const char* typed : {"   ", "Ánh 😀"}) {
        tap(*field);
        type(typed);
        pressEnter();
    }
    EXPECT_EQ(committed()["KEY_USER_NAME"], "Ánh 😀");

    // Two entries were typed since the last check and only one info was added, so the blank one
    // was dropped without a report.
    EXPECT_THAT(calls, ElementsAre("info", "info"));

    tap("change_avatar");
    EXPECT_EQ(committed()["KEY_USER_AVARTAR"], "0");
    EXPECT_TRUE(showsFrame(find("info")->child(1), "avatar_0.png"));
}

TEST_F(SettingsPopup, LinksOpenAndEveryTapIsTracked) {
    begin();
    openSettings();
    stage::Device::current().setUrlOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        // Only https links count as opened. The app link is refused, so the fanpage tap goes on to
        // the web page, and two link taps ask for three addresses.
        return url.starts_with("https:");
    });
    tap("visit_fanpage");
    tap("visit_website");
    tap("btn_close");
    EXPECT_THAT(openedUrls, ElementsAre(build::SocialAppLink, build::SocialPage, build::Website));
    EXPECT_THAT(host.takeTexts("*LogEvent"), AllOf(SizeIs(3), Each(HasSubstr("Popup Settings"))));
    EXPECT_THAT(speaker().takePlayed(), AllOf(SizeIs(3), Each("button-click.mp3")));
}

TEST_F(SettingsPopup, OnlyACentredPopupReportsAPurchaseAndEachKeyClosesOnePopup) {
    begin();
    // A purchase is reported only when the popup is centred and coins were taken in the shop. With
    // either one missing, the last note is closed.
    for (const auto& [centred, buys, last] :
         {std::tuple{false, true, "closed"}, {true, false, "closed"}, {true, true, "purchased"}}) {
        calls.clear();
        openSettings(centred);
        tap("btn_more_chip");
        if (buys) {
            tap("btn_1");
            tap("button");
        }
        advance(1); // The back key waits for the shop's entrance, as taps do.
        // The shop lies on top and takes the first back key. The settings stay open and report
        // info, whether or not anything was taken.
        pressBack();
        EXPECT_EQ(find<Shop>(), nullptr);
        EXPECT_THAT(calls, ElementsAre("info"));
        advance(0.3f);
        pressBack();
        EXPECT_THAT(calls, ElementsAre("info", last));
    }
}

} // namespace
} // namespace dizazavaz
