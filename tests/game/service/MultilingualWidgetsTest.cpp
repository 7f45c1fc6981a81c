/*
 * Loads a label, a text and a button the way a layout file would, and checks that they show the
 * current language and follow a change of it. The constructor launches the game first and then
 * gives both languages a text under the same key.
 */
#include "Classes/Game/Service/Language/MultilingualWidgets.hpp"

#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "tests/support/game/GameFixture.hpp"

namespace dizazavaz {
namespace {

using qo::language::Language;

struct MultilingualWidgets : support::GameFixture {
    MultilingualWidgets() {
        launch();
        // The text is a format, so the doubled percent sign is shown as one. getFormat() returns
        // it unprocessed, with both signs.
        languages().loadLanguage(Language::English, {{"sample", stage::Value("100%% sure")}});
        languages().loadLanguage(Language::Vietnamese, {{"sample", stage::Value(LongText)}});
    }

    /// As the reader of a layout file makes it.
    template <class Widget>
    static stage::Ref<Widget> load() {
        const stage::Ref<Widget> widget(Widget::create());
        widget->setContentSize({100, 40});
        widget->assignCustomProperty(*widget, "multilingual_key", stage::Value("sample"));
        widget->onNodeLoaded();
        return widget;
    }

    static constexpr auto LongText = "Chắc chắn một trăm phần trăm";
};

TEST_F(MultilingualWidgets, FollowTheLanguageAndKeepALongTextInsideTheirBox) {
    const auto label = load<MultilingualLabel>();
    const auto text = load<MultilingualText>();
    const auto button = load<MultilingualButton>();
    const auto texts = [&] { return std::vector{label->text(), text->text(), button->text()}; };
    EXPECT_THAT(texts(), testing::Each("100% sure"));
    EXPECT_EQ(languages().getFormat("sample"), "100%% sure");

    languages().changeLanguage(Language::Vietnamese);

    EXPECT_THAT(texts(), testing::Each(LongText));
    // A widget loaded after the change must start in the current language, without waiting for
    // another change.
    EXPECT_EQ(load<MultilingualLabel>()->text(), LongText);
    EXPECT_EQ(label->fontFile(), "MyriadPro-BoldCond.ttf");
    EXPECT_EQ(text->label().format().overflow, stage::Overflow::Shrink);
    EXPECT_EQ(button->title().format().overflow, stage::Overflow::Shrink);
    // The title gets 90 of the button's width of 100, and a longer text shrinks to fit that box.
    EXPECT_EQ(button->title().contentSize(), (stage::Size{90, 40}));
}

} // namespace
} // namespace dizazavaz
