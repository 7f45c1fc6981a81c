/*
 * Creates the shared display helper on the first call of `getInstance`, and gives each later
 * caller the same one.
 */
#include "qo/ads/MediationManager.hpp"

#include "qo/ads/AsyncHelper.hpp"

namespace qo::ads {

MediationManager::MediationManager() : displayer_(std::make_shared<AsyncHelper<AdResult>>()) {}

MediationManager& MediationManager::getInstance() {
    static MediationManager instance;
    return instance;
}

} // namespace qo::ads
