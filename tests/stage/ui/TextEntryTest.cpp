/*
 * Types into text fields and an edit box through the input system, as a player would: a tap opens
 * the keyboard, and typed text and edit keys then go to what is open. The fixture logs each
 * opening as "<" and each closing as the text and ">", so one string shows the order, the number
 * and the outcome of the events. The tests cover how entry ends, how characters are counted and
 * erased, and what is drawn.
 */
#include "platform/stage/input/Input.hpp"
#include "platform/stage/ui/EditBox.hpp"
#include "platform/stage/ui/TextField.hpp"
#include "tests/support/stage/StageFixture.hpp"

#include <utf8cpp/utf8.h>

namespace stage {
namespace {

class TextEntries : public support::StageFixture, public EditBox::Delegate {
protected:
    static constexpr Vec2 Place{100, 100};

    // Closes the keyboard while `events` still exists, since a closing callback appends to it.
    ~TextEntries() override { input.closeKeyboard(); }

    TextField& addField() {
        auto* field = make<TextField>("Me", "", 13);
        field->setPosition(Place);
        field->setTouchArea({60, 30});
        field->setEventCallback([this](TextField& sender, TextField::Event event) {
            events += event == TextField::Event::KeyboardOpened ? "<" : sender.text() + ">";
        });
        scene().addChild(field);
        return *field;
    }

    void onEditingBegan(EditBox&) override { events += "<"; }
    void onEditingEnded(EditBox& box) override { events += box.text() + ">"; }

    Input& input = Input::current();
    std::string events;
};

TEST_F(TextEntries, AFieldOpensOnATapInItsTouchAreaAndClosesOnceInEachWay) {
    TextField& field = addField();
    // Removing the field has to stay last, because every round taps the same field again.
    const std::function<void()> ways[] = {
        [&] { input.pressEditKey(EditKey::Enter); },
        [&] { input.keyReleased(KeyCode::Back); },
        [&] { tap(Place + Vec2{32, 0}); },
        [&] { field.removeFromParent(); },
    };
    for (const auto& close : ways) {
        field.setText("");
        // The area of 60 by 30 lies around the field's position, so it reaches 30 sideways and 15
        // up: this tap is just inside, and the one at 32 just outside.
        tap(Place + Vec2{28, 14});
        input.typeText("An");
        // A second tap on the open field must neither close nor reopen it, or the log would hold
        // more than "<An>".
        tap(Place);
        close();
        input.typeText("too late");
        EXPECT_EQ(std::exchange(events, {}), "<An>");
    }
}

TEST_F(TextEntries, EditingAndTheLimitCountCharactersAndNotBytes) {
    TextField& field = addField();
    field.setMaxLength(10);
    tap(Place);

    // The line break is dropped and takes no place: six letters, a space and three letters make
    // the ten.
    input.typeText("Nguyễn\n Thị Hồng");
    EXPECT_EQ(field.text(), "Nguyễn Thị");

    // Backspace takes the last letter, Left and Backspace do nothing at the start, Delete takes
    // the "N", and Right puts the caret behind the "g". Eight characters remain, so two more fit.
    for (const EditKey key : {EditKey::Backspace, EditKey::Home, EditKey::Left, EditKey::Backspace,
                              EditKey::Delete, EditKey::Right}) {
        input.pressEditKey(key);
    }
    // The "e" with its two marks counts as one character and "ư" as the second, so "ơ" is refused.
    input.typeText("e\u0323\u0302ươ");
    EXPECT_EQ(field.text(), "ge\u0323\u0302ưuyễn Th");

    // The caret moves to just behind the marked "e", which one Backspace erases together with both
    // marks.
    input.pressEditKey(EditKey::Left);
    input.pressEditKey(EditKey::Backspace);
    EXPECT_EQ(field.text(), "gưuyễn Th");
}

TEST_F(TextEntries, WhatNoFontCanDrawIsRefusedAndAPictureOfManyCodesIsOneCharacter) {
    TextField& field = addField();
    field.setMaxLength(5);
    tap(Place);
    // A family of three, a flag, a thumb with a skin tone and a heart with its variation selector.
    const std::string pictures = "👨‍👩‍👧🇻🇳👍🏽❤️";
    // "A" and the four pictures fill the limit of five. The two codes that are refused use up no
    // place, and "xy" comes too late.
    input.typeText("A中" + pictures + "\U0010fffdxy");
    EXPECT_EQ(field.text(), "A" + pictures);

    std::vector<std::size_t> lengths;
    for (int count = 0; count < 4; ++count) {
        input.pressEditKey(EditKey::Backspace);
        lengths.push_back(field.text().size());
    }
    // Sizes in bytes: the heart goes first and leaves 35, then the thumb and the flag take 8 each,
    // and the family takes 18, which leaves the "A".
    EXPECT_THAT(lengths, testing::ElementsAre(35, 27, 19, 1));
}

TEST_F(TextEntries, ACodeThatContinuesACharacterJoinsTheOneBeforeTheCaretAlsoWhenTypedAlone) {
    TextField& field = addField();
    field.setMaxLength(3);
    tap(Place);
    // Sends each code in a call of its own, so the field has to join it to what it already holds.
    // The unchecked step needs valid UTF-8.
    const auto typeOneByOne = [&](std::string_view text) {
        for (auto next = text.begin(); next != text.end();) {
            const auto start = next;
            utf8::unchecked::next(next);
            input.typeText(std::string(start, next));
        }
    };
    // A family of three, a thumb with a skin tone, a heart with its variation selector, an e with an acute
    // accent, a flag and a key cap.
    for (const std::string character :
         {"👨\u200d👩\u200d👧", "👍🏽", "❤\ufe0f", "e\u0301", "🇻🇳", "1\ufe0f\u20e3"}) {
        SCOPED_TRACE(character);
        field.setText("");
        // The limit of three is reached at "b". When the first code of the last character is
        // refused, the codes that continue it must be dropped too, and not join the "b".
        typeOneByOne("a" + character + "b" + character);
        EXPECT_EQ(field.text(), "a" + character + "b") << "three characters";
        input.pressEditKey(EditKey::Backspace);
        input.pressEditKey(EditKey::Backspace);
        EXPECT_EQ(field.text(), "a") << "erased as one";
    }

    field.setText("a");
    // The accent, the joiner and the woman belong to the refused character, so they must not
    // attach to the "a".
    typeOneByOne("中\u0301\u200d👩");
    EXPECT_EQ(field.text(), "a") << "nothing of a character that no font draws";

    field.setText("ab");
    typeOneByOne("\u0301");
    input.pressEditKey(EditKey::Home);
    typeOneByOne("\u0301\u200d");
    input.pressEditKey(EditKey::Right);
    typeOneByOne("\u0300");
    EXPECT_EQ(field.text(), "a\u0300b\u0301") << "none at the start, and each with the character before";
}

TEST_F(TextEntries, AnEmptyFieldShowsItsPlaceholderAndWhileOpenABlinkingCaret) {
    addField();
    const auto litPixels = [&] {
        return std::ranges::count_if(screenshot().pixels(),
                                     [](Color pixel) { return pixel != color::Black; });
    };
    EXPECT_GT(litPixels(), 0);
    tap(Place);
    EXPECT_GT(litPixels(), 0);
    // By now the caret is in the dark part of its blink. That no pixel is lit also proves that the
    // placeholder is gone while the field is open.
    advance(0.6f);
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(TextEntries, AnEditBoxCapitalisesWrapsAndKeepsItsCaretInSight) {
    auto* box = make<EditBox>(Size{60, 40});
    box->setPosition(Place);
    box->setCapitalises(true);
    box->setDelegate(this);
    scene().addChild(box);
    // Draws a frame before it measures, then asks whether the middle of the caret at this byte
    // offset falls within the box.
    const auto inSight = [&](std::size_t offset) {
        screenshot();
        return box->hitTest(box->label().toWorld(box->label().caretAt(offset).center()));
    };

    tap(Place);
    input.typeText("trò chơi rất hay, đẹp và dễ hiểu");
    // The wrapped text is taller than the box, so following the caret to the end pushes the
    // beginning out of sight.
    EXPECT_TRUE(inSight(box->text().size()));
    EXPECT_FALSE(inSight(0));
    input.pressEditKey(EditKey::Home);
    EXPECT_TRUE(inSight(0));

    input.pressEditKey(EditKey::Enter);
    EXPECT_EQ(events, "<TRÒ CHƠI RẤT HAY, ĐẸP VÀ DỄ HIỂU>");
}

} // namespace
} // namespace stage
