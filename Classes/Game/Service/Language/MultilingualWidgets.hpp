#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/ui/Text.hpp"
#include "qo/kivo/ButtonEx.hpp"
#include "qo/kivo/QOMultilingualDelegate.hpp"

/// A node whose text follows the current language, by the key that its layout file gives.
template <class Base>
class Multilingual : public Base, public qo::MultilingualDelegate {
public:
    bool init() override {
        if (!Base::init()) {
            return false;
        }
        setSwitcher(dizazavaz::languages());
        setTextCallback([this](const std::string& text) { showTranslated(text); });
        return true;
    }

protected:
    virtual void showTranslated(const std::string& text) = 0;
};

class MultilingualLabel : public dizazavaz::Creatable<MultilingualLabel, Multilingual<stage::Label>> {
public:
    MultilingualLabel() = default;

private:
    void showTranslated(const std::string& text) override;
};

/// Shrinks its text to fit its box.
class MultilingualText : public dizazavaz::Creatable<MultilingualText, Multilingual<stage::Text>> {
public:
    MultilingualText() = default;

    void onNodeLoaded() override;

private:
    void showTranslated(const std::string& text) override { setText(text); }
};

/// Shrinks its title to fit nine tenths of its width.
class MultilingualButton
    : public dizazavaz::Creatable<MultilingualButton, Multilingual<qo::detail::ButtonEx>> {
public:
    MultilingualButton() = default;

    void onNodeLoaded() override;

private:
    void showTranslated(const std::string& text) override;
};
