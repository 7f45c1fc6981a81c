/*
 * Sets up where the game's files are found and preloads its pictures and sounds. As getScreenSize
 * answers Large, getResourcesSize does too, and addSearchPath takes the last row of Resolutions,
 * with the "ipadhd" folders and a content scale of 4. onLaunch calls setImageKey and addSearchPath
 * before the preloads, which look their files up by bare name.
 */
#include "Classes/App/BuildSettings.hpp"
#include "Classes/App/GameApplication.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "platform/stage/storage/FileSystem.hpp"

namespace {

struct Resolution {
    // Both names are added as resolution folders, so a file may lie in either.
    const char* folders[2];
    float contentScale;
};

/// By `ResourcesSize`.
constexpr Resolution Resolutions[] = {
    {{"resources-iphone", "iphone"}, 1},
    {{"resources-iphonehd", "iphonehd"}, 2},
    {{"resources-ipadhd", "ipadhd"}, 4},
};

// clang-format off
constexpr const char* SearchPaths[] = {
    "auto", "fonts", "link", "audio",
    "design", "design/common", "design/GameScene", "design/MainScene", "design/Popup",
    "design/Tutorial", "design/Tutorial/TutorialComponents",
    "design/DailyGift", "design/DailyGift/DailyGiftComponents",
    "design/DailyTask", "design/DailyTask/DailyTaskComponents",
    "design/Shop", "design/Shop/ShopComponents",
    "language", "spine", "configs", "particles", "audio_tmp",
};

constexpr const char* Sheets[] = {
    "preload_1.plist", "preload_2.plist", "preload_3.plist", "preload_4.plist", "preload_5.plist", "preload_6.plist",
    "lucky_1_1.plist", "lucky_1_2.plist", "lucky_2_1.plist", "lucky_2_2.plist",
    "common_en.plist", "common_vi.plist", "card_title_vi.plist", "card_title_en.plist",
};

constexpr const char* Effects[] = {
    "spinning.mp3", "spin_win_1.mp3", "spin_win_2.mp3", "win.mp3", "clock.mp3", "lose.mp3", "clock.mp3",
    "bai_lat.mp3", "button-click.mp3", "bai_chia.mp3",
    "fly_1.mp3", "fly_2.mp3", "fly_3.mp3", "fly_4.mp3", "fly_5.mp3", "fly_first_chips.mp3",
    "bettobanggoldcuoc.mp3", "bettheo.mp3", "bettomotnua.mp3", "bettomotphantu.mp3", "betupbo.mp3",
    "bettotatca.mp3", "bettogapdoi.mp3", "betchoixalang.mp3", "betnhuongquyento.mp3",
    "groupdoi.mp3", "groupthu.mp3", "groupthung.mp3", "groupthungphasanh.mp3", "grouptuquy.mp3",
    "groupculu.mp3", "groupmauthau.mp3", "groupsamco.mp3", "groupsanh.mp3",
    "start_0.mp3", "start_1.mp3", "start_2.mp3",
};
// clang-format on

constexpr const char* Music[] = {"bg_0.mp3", "bg_1.mp3"};

} // namespace

ScreenKind getScreenSize() {
    return ScreenKind::Large;
}

void GameApplication::setImageKey() {
    // The position in the array is the index of the part, so the order of TextureKey matters.
    for (std::size_t part = 0; part < dizazavaz::build::TextureKey.size(); ++part) {
        stage::TextureCache::current().setKeyPart(part, dizazavaz::build::TextureKey[part]);
    }
}

GameApplication::ResourcesSize GameApplication::getResourcesSize() {
    using enum ResourcesSize;
    switch (getScreenSize()) {
    case ScreenKind::Large: return Large;
    case ScreenKind::Medium: return Medium;
    case ScreenKind::Measured: {
        const stage::Size frame = stage::Screen::current().frameSize();
        // The tighter direction decides. A frame of 1920 by 1080 gives 4 and 3.375, so the ratio
        // is 3.375 and the size Large. One of 1280 by 720 gives about 2.67 and 2.25, hence Medium,
        // and 640 by 480 gives about 1.33 and 1.5, hence Small.
        const float ratio = std::min(frame.width / DesignSize.width, frame.height / DesignSize.height);
        return ratio >= 3 ? Large : ratio >= 1.5f ? Medium : Small;
    }
    }
    // Each named kind returns above. A value outside the enumeration ends here, with the smallest
    // resources.
    return Small;
}

void GameApplication::addSearchPath(ResourcesSize size) {
    auto& files = stage::FileSystem::current();
    for (const char* path : SearchPaths) {
        files.addSearchPath(path);
    }
    // The enumerator is the row number, so Resolutions needs one row per size, in the order of
    // ResourcesSize.
    const Resolution& resolution = Resolutions[static_cast<std::size_t>(size)];
    for (const char* folder : resolution.folders) {
        files.addResolutionFolder(folder);
    }
    stage::Screen::current().setContentScale(resolution.contentScale);
}

void GameApplication::preloadImages() {
    auto& frames = stage::SpriteFrameCache::current();
    for (const char* sheet : Sheets) {
        frames.addSheet(sheet);
    }
    const auto pack = [](int style, int number) {
        return stage::format("card_%i_pack_%i.plist", style, number);
    };
    // Styles are numbered from 0 without a gap, and the first one whose pack 1 cannot be resolved
    // ends the loop. With styles 0 and 1 present, four sheets are added and the search stops at
    // "card_2_pack_1.plist". Only pack 1 is looked for, so a style has to come with both packs.
    for (int style = 0; !stage::FileSystem::current().resolve(pack(style, 1)).empty(); ++style) {
        frames.addSheet(pack(style, 1));
        frames.addSheet(pack(style, 2));
    }
}

void GameApplication::preloadAudios() {
    for (const char* effect : Effects) {
        stage::Audio::current().preloadEffect(effect);
    }
    for (const char* track : Music) {
        stage::Audio::current().preloadMusic(track);
    }
}
