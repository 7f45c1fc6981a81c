// Walks through the real game by taps, and writes a picture of every screen and popup.
//
//     gallery FOLDER [LANGUAGE-SHAPE...]      such as vi-4x3; by default all six

#include "Classes/App/LauchScene.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Popup/PopupWaitting/PopupWaitting.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "tests/support/game/AdScript.hpp"
#include "tests/support/game/TablePlayer.hpp"

#include <iostream>
#include <set>

namespace {

using dizazavaz::GameManager;
using support::TablePlayer;

class Tour : public support::SteppedGame {
public:
    Tour(std::filesystem::path folder, const std::string& language, stage::Extent shape)
        : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        deviceLanguage = language;
        window = shape;
    }

    void run() {
        firstLaunch();
        tutorial();
        quit();
        // A name with a picture in it shows the letters' fallback on the menu, in the settings and on the
        // plate.
        store({{"KEY_USER_NAME", "An 😀"},
               {"KEY_USER_CHIPS", "12480500"},
               {"KEY_KEY", "1"},
               {"KEY_USER_COIN", "40"},
               {"IS_PLAYER_RATE_APP", "true"}});
        support::AdScript::rewarded(host).fill().complete();
        launchToMenu();
        menu();
        sideMenu();
        spin();
        table();
        jackpot();
        waitingOverlay();
        for (const std::string& report : takeReports()) {
            throw std::runtime_error(report);
        }
    }

private:
    void shoot(const std::string& name, float afterSeconds = 0.8f) {
        advance(afterSeconds);
        // Each frame as though the workers were done at once: what the frames keep, and at what size, follows
        // the frames drawn, so the pictures would otherwise differ with how soon the workers finish.
        const auto draw = [this] {
            stage::TextureCache::current().pool().awaitIdle();
            engine().draw();
        };
        // Labels take a few drawn frames to settle on their sharpest form.
        for (int frame = 0; frame < 5; ++frame) {
            draw();
        }
        // And pictures drawn sharper than before, as they are decoded again.
        while (stage::TextureCache::current().isSharpening()) {
            draw();
        }
        // Whole, as a first frame is, so that the shot does not follow which layers the frames before it
        // kept: a frame drawn in parts over them may round a pixel or two apart by 1.
        stage::Renderer::current().redrawWhole();
        const auto file = folder_ / stage::format("%02d-%s.png", ++count_, name.c_str());
        if (!screenshot().savePng(file)) {
            throw std::runtime_error("Cannot write " + file.string());
        }
    }

    void open(const char* button, const std::string& name) {
        tap(button);
        shoot(name);
    }

    void back() {
        pressBack();
        advance(0.8f);
    }

    void scrollToTheEnd() {
        const stage::Vec2 middle = scene().contentSize().center();
        for (int swipe = 0; swipe < 4; ++swipe) {
            drag(middle, middle + stage::Vec2{0, 150});
            advance(0.5f);
        }
    }

    void openFromSideMenu(const char* button, const std::string& name) {
        tap("btn_menu");
        advance(0.6f);
        open(button, name);
    }

    void firstLaunch() {
        start();
        player_.playUntil([] { return find<dizazavaz::LauchScene>() != nullptr; });
        shoot("launch");
        shoot("tutorial-offer", 1.5f);
        tap("btn_yes");
        finishFade();
    }

    void tutorial() {
        const auto tapAnywhere = [this] { tap(scene().contentSize().center()); };
        advance(4);
        player_.keepHoleCard(0);
        shoot("tutorial-hint", 6);
        tapAnywhere();
        tapAnywhere();
        shoot("tutorial-button");
        tap("btnpush");
        shoot("tutorial-raise-pot", 6);
        tap("btnpushall");
        shoot("tutorial-last-turn", 9);
        tapUntilOffered("btnpushall");
        tap("btnpushall");
        player_.playUntil([] { return reachable("btnreplay") != nullptr; });
        tap("btnreplay");
        advance(4);
        player_.keepHoleCard(0);
        tapUntilOffered("btnfollow");
        shoot("tutorial-call");
    }

    /// Taps past the hints of the tutorial's turn.
    void tapUntilOffered(const char* button) {
        for (int page = 0; page < 10 && reachable(button) == nullptr; ++page) {
            tap(scene().contentSize().center());
            advance(1.5f);
        }
    }

    void menu() {
        shoot("menu");
        open("btn_gift", "gift");
        back();
        open("btn_task", "tasks");
        back();
        open("btn_tutorial", "rules");
        scrollToTheEnd();
        shoot("rules-end");
        open("btn_1", "rules-hands");
        open("btn_2", "rules-betting");
        back();
        open("btn_free_gold", "reward");
        back();
        pressBack();
        shoot("exit");
        back();
    }

    void sideMenu() {
        open("btn_menu", "side-menu");
        open("btn_settings", "settings");
        open("feedback", "settings-rating");
        open("starDisable1", "settings-feedback");
        back();
        back();
        openFromSideMenu("btn_shop", "shop-cards");
        open("btn_1", "shop-coins");
        open("btn_2", "shop-keys");
        back();
        openFromSideMenu("btn_rate", "rating");
        open("starDisable1", "feedback");
        back();
    }

    void spin() {
        const stage::Vec2 strip = scene().contentSize().center();
        // The strip takes no swipe before it has come in; the wait is taken off a later one, so that the
        // pictures after it are of the same moments.
        constexpr float Entrance = 0.3f;
        open("btn_spin", "spin");
        advance(Entrance);
        tap(strip);
        shoot("spin-running", 1);
        player_.playUntil([this] { return committed().at("KEY_KEY") == "0"; });
        shoot("spin-prize", 0.5f);
        advance(6 - Entrance);
        tap(strip);
        shoot("spin-no-key");
        back();
    }

    void table() {
        const auto turnIs = [](unsigned turn) {
            return [turn] {
                return TablePlayer::isUsersTurn() && GameManager::getInstance()->getTurn() == turn;
            };
        };
        tap("btn_play");
        shoot("stakes", 2);
        player_.sitDown(1000);
        shoot("hole-card", 5);
        player_.playOnUntil(turnIs(2));
        shoot("betting", 1.5f);
        open("btn_back", "leave");
        back();
        player_.playOnUntil(turnIs(3));
        shoot("last-card", 1.5f);
        player_.playUntil(
            [] { return GameManager::getInstance()->getGameStatus() == dizazavaz::PokerGameStatus::Over; });
        shoot("showdown", 2);
        shoot("replay", 2.5f);
    }

    void jackpot() {
        quit();
        store({{"KEY_KEY", "1"}, {"KEY_SPIN_COMPLETED", "4"}});
        launchToMenu();
        tap("btn_spin");
        advance(1.3f);
        tap(scene().contentSize().center());
        player_.playUntil([this] { return committed().at("KEY_KEY") == "0"; });
        shoot("jackpot-count", 3.5f);
        shoot("jackpot", 4);
        back();
    }

    /// The shop keeps it hidden, so no tap leads to it.
    void waitingOverlay() {
        scene().addChild(dizazavaz::PopupWaitting::createPopup());
        shoot("waiting");
    }

    std::filesystem::path folder_;
    TablePlayer player_{*this};
    int count_ = 0;
};

} // namespace

int main(int count, char** arguments) try {
    if (count < 2) {
        throw std::invalid_argument("Usage: gallery FOLDER [LANGUAGE-SHAPE...]");
    }
    const std::set<std::string> wanted(arguments + 2, arguments + count);
    const std::pair<const char*, stage::Extent> shapes[] = {
        {"4x3", support::shape::Tablet}, {"3x2", support::shape::Classic}, {"19.5x9", support::shape::Phone}};
    for (const std::string language : {"en", "vi"}) {
        for (const auto& [shapeName, shape] : shapes) {
            const std::string name = language + "-" + shapeName;
            if (wanted.empty() || wanted.contains(name)) {
                Tour(std::filesystem::path(arguments[1]) / name, language, shape).run();
            }
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
