/*
 * Reads the running game's screen for the table tests: what is drawn, and what a finger can reach.
 */
#include "tests/game/table/TableFixture.hpp"

#include "platform/stage/render/SpriteFrameCache.hpp"

namespace dizazavaz {

bool TableFixture::showsFrame(const stage::Sprite& sprite, const std::string& name) {
    return sprite.isShown() && sprite.frame() == stage::SpriteFrameCache::current().get(name);
}

std::vector<std::string> TableFixture::offered() {
    std::vector<std::string> names(OperationButtons.begin(), OperationButtons.end());
    // The array is constexpr, so a copy is thinned out; the buttons left keep the order of the
    // codes.
    std::erase_if(names, [](const std::string& name) { return reachable(name) == nullptr; });
    return names;
}

void TableFixture::changeSetting(std::string_view button) {
    tap("btn_settings");
    tap(button);
    pressBack();
}

int TableFixture::plateCount() {
    return static_cast<int>(std::ranges::count_if(find("super")->children(), [](const stage::Node* node) {
        // A child that is no sprite gives null and is not counted.
        const auto* sprite = dynamic_cast<const stage::Sprite*>(node);
        return sprite != nullptr && showsFrame(*sprite, "bg_text.png");
    }));
}

} // namespace dizazavaz
