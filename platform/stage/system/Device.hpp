#pragma once

#include "platform/stage/base/Current.hpp"

#include <functional>
#include <string>

namespace stage {

/// Tells whether some program took the URL.
using UrlOpener = std::function<bool(const std::string& url)>;

/// Hands the URL to the desktop's program for its scheme. No shell sees it.
bool openOnDesktop(const std::string& url);

/// The language of the user's locale, as a code such as "vi". It is "en" where the locale names none.
std::string desktopLanguage();

/// What the game may ask of the machine that it runs on.
class Device : public Current<Device> {
public:
    explicit Device(UrlOpener opener = openOnDesktop, std::string languageCode = desktopLanguage());

    /// False when the text is no URL, or no program takes it.
    bool openUrl(const std::string& url) const;
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    const std::string& languageCode() const { return languageCode_; }
    void setLanguageCode(std::string code) { languageCode_ = std::move(code); }

private:
    UrlOpener opener_;
    std::string languageCode_;
};

} // namespace stage
