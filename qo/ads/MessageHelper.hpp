/*
 * Builds the tag strings for one ad. Each public method supplies its operation's name to `tag`,
 * which puts it between the prefix and the id, so ads with different ids get different tags under
 * the same prefix. Nothing is sent or registered here.
 */
#pragma once

#include <string>
#include <utility>

namespace qo::ads {

/// The tags on which one ad talks to its half on the Java side.
class MessageHelper {
public:
    MessageHelper(std::string prefix, std::string adId)
        : prefix_(std::move(prefix)), adId_(std::move(adId)) {}

    std::string isLoaded() const { return tag("isLoaded"); }
    std::string load() const { return tag("load"); }
    std::string onLoaded() const { return tag("onLoaded"); }
    std::string onFailedToLoad() const { return tag("onFailedToLoad"); }
    std::string show() const { return tag("show"); }
    std::string onFailedToShow() const { return tag("onFailedToShow"); }
    std::string onClicked() const { return tag("onClicked"); }
    std::string onClosed() const { return tag("onClosed"); }
    std::string getPosition() const { return tag("getPosition"); }
    std::string setPosition() const { return tag("setPosition"); }
    std::string getSize() const { return tag("getSize"); }
    std::string setSize() const { return tag("setSize"); }
    std::string isVisible() const { return tag("isVisible"); }
    std::string setVisible() const { return tag("setVisible"); }
    std::string createInternalAd() const { return tag("createInternalAd"); }
    std::string destroyInternalAd() const { return tag("destroyInternalAd"); }

private:
    // With prefix `Banner` and id `7`, `load()` gives `Banner_load_7`. The parts are joined
    // unchanged and are case-sensitive, so the other side has to spell the operation and the id in
    // exactly the same way.
    std::string tag(const char* operation) const { return prefix_ + '_' + operation + '_' + adId_; }

    std::string prefix_;
    std::string adId_;
};

} // namespace qo::ads
