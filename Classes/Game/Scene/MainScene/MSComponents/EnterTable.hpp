#pragma once

namespace dizazavaz {

/// Fades from the home screen to the table, in the game mode that has been set.
void enterTable();

} // namespace dizazavaz
