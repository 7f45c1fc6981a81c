#include "Classes/Game/Popup/Tutorial/Tutorial.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Popup/Tutorial/TutorialRows.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/EnterTable.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/text/Label.hpp"

namespace dizazavaz {
namespace {

enum Tab { RulesTab, RanksTab, BettingTab };

constexpr ListPlace Pages{.height = 0.6f, .middle = 0.375f};

constexpr float RuleMargin = 0.05f;
constexpr float RuleFontSize = 13;

struct Rank {
    const char* name; ///< The end of its text keys.
    ExampleHand example;
};

constexpr std::array Ranks{
    Rank{"straightflush", {{35, 39, 43, 47, 51}, 5}}, Rank{"fourofakind", {{48, 49, 50, 51, 47}, 4}},
    Rank{"fullhouse", {{46, 47, 49, 50, 51}, 5}},     Rank{"flush", {{23, 27, 35, 47, 51}, 5}},
    Rank{"straight", {{33, 38, 43, 46, 51}, 5}},      Rank{"threeofakind", {{48, 50, 51, 32, 23}, 3}},
    Rank{"twopair", {{50, 51, 44, 45, 21}, 4}},       Rank{"onepair", {{50, 51, 44, 41, 21}, 2}},
    Rank{"highcard", {{50, 47, 40, 33, 21}, 1}},
};

/// The ends of their text keys.
constexpr std::array Operations{"follow",   "discard",  "raise",   "raiseall",
                                "raise1/2", "raise1/4", "raise2x", "unraise"};

std::string text(const std::string& keyStart, const char* keyEnd) {
    return languages().getText(keyStart + keyEnd);
}

void cbPlay() {
    breadcrumb();
    enterTutorial();
}

} // namespace

Tutorial::Tutorial() {
    need("background");
    for (std::size_t tab = 0; tab < tabs_.buttons.size(); ++tab) {
        bind("btn_" + std::to_string(tab), tabs_.buttons[tab]);
    }
    bind("btn_play", play_);
    bind("resumeBackGround", resume_);
}

Tutorial* Tutorial::createPopup(Callback closed) {
    breadcrumb();
    return readLayout<Tutorial>("Tutorial.ccbi",
                                [&](Tutorial& popup) { popup.setClosedCallback(std::move(closed)); });
}

void Tutorial::onNodeLoaded() {
    tabs_.drawListView(*child("background"), Pages);
    drawRule();
    drawCardsRank();
    drawRaiseRule();
    configButtons();
    cbSwitchTutorial(RulesTab);
    tabs_.showMoreBelow(descendant("more"));
}

/// The page is as long as its text and a line more, so that it ends where the rules do. A window's edge that
/// cuts a line across leaves the marks above its letters, or the tails below them, standing alone: so each
/// edge of the window lies in the gap between two paragraphs, at the start and scrolled to the end alike, or
/// where there is none near, between two lines. Stacked marks rise a little above their line, into the foot
/// of the line before, which no letter reaches: such an edge lies that much higher.
void Tutorial::drawRule() {
    constexpr float MarksAbove = 0.04f; // Of a line
    constexpr float GapsWithin = 3;     // Lines from where the window or the page would end
    stage::ListView& list = tabs_.list(RulesTab);
    const auto [width, shown] = list.contentSize();
    auto* label = stage::make<stage::Label>(languages().getText("tutorial_text_rule"),
                                            "MyriadPro-Regular.ttf", RuleFontSize);
    label->setBox({(1 - 2 * RuleMargin) * width, 0});
    label->setAnchor({0, 1});
    float page = label->contentSize().height + RuleFontSize;
    if (const auto& lines = label->layout().lines; !lines.empty()) {
        const float pitch = label->contentSize().height / static_cast<float>(lines.size());
        const float marks = MarksAbove * pitch;
        // The middles of the blank lines, from the page's top.
        std::vector<float> gaps;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (lines[index].text.empty()) {
                gaps.push_back((static_cast<float>(index) + 0.5f) * pitch);
            }
        }
        const auto lastGap =
            std::ranges::find_if(gaps.rbegin(), gaps.rend(), [&](float gap) { return gap <= shown; });
        const float window = lastGap != gaps.rend() && *lastGap >= shown - GapsWithin * pitch
                                 ? *lastGap
                                 : std::max(1.0f, std::floor(shown / pitch)) * pitch - marks;
        list.setPosition(list.position() + stage::Vec2{0, (shown - window) / 2});
        list.setContentSize({width, window});
        // Scrolled to its end, the window's top stands at `page - window`.
        const auto firstGap = std::ranges::find_if(gaps, [&](float gap) { return window + gap >= page; });
        page = firstGap != gaps.end() && window + *firstGap <= page + GapsWithin * pitch
                   ? window + *firstGap
                   : std::ceil((page - window + marks) / pitch) * pitch - marks + window;
    }
    stage::Widget* item = addItem(list, page / list.contentSize().height);
    label->setPosition({RuleMargin * width, item->contentSize().height});
    item->addChild(label);
}

void Tutorial::drawCardsRank() {
    int number = 0;
    for (const auto& [name, example] : Ranks) {
        tabs_.addRow(RanksTab, TutorialCardsRank::create(++number, text("tutorial_cards_title_", name),
                                                         text("tutorial_cards_description_", name), example));
    }
}

void Tutorial::drawRaiseRule() {
    for (const char* name : Operations) {
        tabs_.addRow(BettingTab, TutorialRaiseRule::create(text("tutorial_raise_title_", name),
                                                           text("tutorial_raise_description_", name)));
    }
}

void Tutorial::configButtons() {
    for (const Tab tab : {RulesTab, RanksTab, BettingTab}) {
        wire(tabs_.buttons[tab], [this, tab] { cbSwitchTutorial(tab); });
    }
    wire(play_, cbPlay);
    configResumeBackground(resume_);
}

} // namespace dizazavaz
