/*
 * Decides when to ask the user for a rating, from counters and a flag kept in the settings store.
 * `initialize` counts the launch, `canShow` weighs the counters and sets the flag, and `tryShow`
 * opens the dialog if the answer was yes.
 */
#include "Classes/Game/Manager/AppRateManager.hpp"

#include "Classes/App/BuildSettings.hpp"
#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Popup/AppRate/AppRateDialog.hpp"
#include "Classes/Game/Service/PlatformAgent.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/system/Device.hpp"

#include <utility>

namespace dizazavaz {
namespace {

using stage::SettingsStore;

constexpr auto LaunchesKey = "PLAY_COUNT";
constexpr auto VersionKey = "STORED_VERSION_CODE";
constexpr auto AskedKey = "IS_PLAYER_RATE_APP";

// The stored count already includes the present launch, so the second launch is the first that can
// ask.
constexpr int FewestLaunches = 2;

/// The table counts from 1, so this is the number after two games.
constexpr int LowestSession = 3;

void note(const std::string& line) {
    stage::log(stage::LogLevel::Debug, stage::StageTag, line);
}

} // namespace

void AppRateManager::initialize() {
    // `getInstance` already calls this on creation, so without the guard an explicit call would
    // count the same launch twice.
    if (std::exchange(initialized_, true)) {
        return;
    }
    auto& store = SettingsStore::current();
    const auto launches = static_cast<unsigned>(store.increment(LaunchesKey));
    const std::string version = PlatformAgent::getInstance()->getVersionCode();
    note(stage::format("%s: launch_count = %u", __PRETTY_FUNCTION__, launches));
    // Logged before the new version is stored below, while the old one can still be read.
    note(stage::format("%s: stored_version_code = %s", __PRETTY_FUNCTION__,
                       store.getText(VersionKey).c_str()));
    note(stage::format("%s: current_version_code = %s", __PRETTY_FUNCTION__, version.c_str()));
    store.setText(VersionKey, version);
    store.flush();
}

bool AppRateManager::canShow() const {
    auto& store = SettingsStore::current();
    if (store.getBool(AskedKey) || store.getInt(common::SessionCountKey) < LowestSession ||
        store.getInt(LaunchesKey) < FewestLaunches) {
        return false;
    }
    // The flag is stored before any dialog opens. A dialog that then fails to open still counts as
    // asked.
    store.setBool(AskedKey, true);
    store.flush();
    return true;
}

void AppRateManager::tryShow() const {
    if (canShow()) {
        show();
    }
}

void AppRateManager::show() const {
    if (auto* dialog = AppRateDialog::openNode()) {
        dialog->show(AppRateDialog::TopLevel);
    }
}

void AppRateManager::setRate(bool liked) const {
    if (liked) {
        stage::Device::current().openUrl(build::StorePage);
    }
}

} // namespace dizazavaz
