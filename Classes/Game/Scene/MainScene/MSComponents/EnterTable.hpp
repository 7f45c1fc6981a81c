#pragma once

namespace dizazavaz {

/// Fades from the home screen to the table, in the game mode that has been set. A table that cannot be built
/// has been reported, and the player stays: whether it was built.
bool enterTable();

/// The same for the first hand of the tutorial, which lends the player its chips. A table that cannot be
/// built gives the player's own chips and game back at once.
bool enterTutorial();

} // namespace dizazavaz
