#pragma once

namespace dizazavaz {

/// Fades from the home screen to the table, in the game mode that has been set. A table that cannot be built
/// has been reported, and the player stays: whether it was built.
bool enterTable();

} // namespace dizazavaz
