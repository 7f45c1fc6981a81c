/*
 * Takes the delegate's key from a custom property, and checks after loading that there is one.
 */
#include "qo/kivo/QOMultilingualDelegate.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/scene/Node.hpp"

namespace qo {

void MultilingualDelegate::onNodeLoaded() {
    stage::check(hasKey());
}

bool MultilingualDelegate::assignCustomProperty(stage::Node& target, std::string_view name,
                                                const stage::Value& value) {
    // The cast tells whether the target is the very node that this delegate is part of.
    if (dynamic_cast<MultilingualDelegate*>(&target) == this && name == "multilingual_key") {
        stage::check(value.isText());
        setKey(value.toText());
    }
    // Returned even when the key was taken.
    return false;
}

} // namespace qo
