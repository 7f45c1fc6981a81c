/*
 * Provides what the popup tests share: a start into a bare scene, recorded callbacks, scrolling to
 * a widget, and a count of store transactions. `begin` must run before the other helpers, as it
 * launches the game and creates the layer that popups are added to. Transactions are counted from
 * outside the game, by reading the log file beside the database before and after an action.
 */
#include "tests/game/popup/PanelFixture.hpp"

#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/text/Textual.hpp"

#include <fstream>

namespace support {
namespace {

/// In SQLite's write-ahead log, a page's header holds the database's size exactly if the page ends a
/// transaction.
int countCommits(const std::filesystem::path& log) {
    constexpr int FileHeader = 32;
    constexpr int PageHeader = 24;
    std::ifstream file(log, std::ios::binary);
    // Reads four bytes with the highest first, as the log stores its numbers. A read past the end
    // or from a file that did not open yields 0, which counts as no commit.
    const auto wordAt = [&](int offset) {
        file.seekg(offset);
        int word = 0;
        for (int byte = 0; byte < 4; ++byte) {
            word = word * 256 + file.get();
        }
        return file ? word : 0;
    };
    const int pageSize = wordAt(8);
    int commits = 0;
    // With pages of 4096 bytes the page headers start at 32, 4152 and so on. The read that fails
    // at the end of the file adds nothing and stops the loop. Without a file the loop never starts
    // and the count is 0.
    for (int page = FileHeader; file; page += PageHeader + pageSize) {
        commits += wordAt(page + 4) != 0 ? 1 : 0;
    }
    return commits;
}

} // namespace

void PanelFixture::begin(const Keys& keys) {
    // The keys must be in the store before the launch, since the game reads them as it starts.
    store(keys);
    launch();
    finishFade();
    auto* bare = stage::make<stage::Scene>();
    opener = stage::make<stage::Layer>();
    bare->addChild(opener);
    stage::SceneManager::current().show(bare);
    advance(0.1f);
    // Sounds and traffic from the launch are taken away here, so that a test finds just what it
    // caused itself.
    speaker().takePlayed();
    host.takeTraffic();
}

std::function<void()> PanelFixture::note(std::string name) {
    return [this, name = std::move(name)] { calls.push_back(name); };
}

std::string PanelFixture::textOf(std::string_view name) {
    // A missing node and a node without text both end as a null pointer here, so both give
    // "(none)".
    const auto* textual = dynamic_cast<stage::Textual*>(find(name));
    return textual != nullptr ? textual->text() : "(none)";
}

void PanelFixture::scrollToAndTap(const stage::Widget& widget) {
    // A list must be on screen. If there are several, the one drawn last is used.
    const stage::Vec2 middle = all<stage::ListView>().back()->worldPosition();
    for (int drags = 0; drags < 20 && !reach(widget); ++drags) {
        // The y axis points up. A widget below the middle is brought closer by dragging the
        // content up by 30, one above it by dragging down. The pause after each drag lets the list
        // come to rest before `reach` is asked again.
        const float towards = widget.worldPosition().y < middle.y ? 30 : -30;
        drag(middle, middle + stage::Vec2{0, towards}, 30);
        advance(2);
    }
    tap(widget);
}

int PanelFixture::commitsOf(const std::function<void()>& action) const {
    // The difference is right as long as the log merely grows while the action runs.
    const auto journal = data.path() / "settings.db-wal";
    const int before = countCommits(journal);
    action();
    return countCommits(journal) - before;
}

bool PanelFixture::showsFrame(const stage::Node* sprite, std::string_view name) {
    // A node that is not a sprite makes the reference cast throw `std::bad_cast`, which fails the
    // test.
    return dynamic_cast<const stage::Sprite&>(*sprite).frame() ==
           stage::SpriteFrameCache::current().get(name);
}

} // namespace support
