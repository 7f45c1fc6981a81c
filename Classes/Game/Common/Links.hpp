#pragma once

namespace dizazavaz::common {

/// Opens the game's social page in that network's app or, failing that, in the browser.
void openSocialPage();

} // namespace dizazavaz::common
