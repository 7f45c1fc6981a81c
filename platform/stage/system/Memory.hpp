#pragma once

namespace stage {

/// From now on, a block as large as a decoded sheet or track goes back to the system as it is freed. Left to
/// itself, the allocator learns to keep them.
void returnLargeBlocksAtOnce();

/// Gives the system the pages of small blocks that have been freed. Too slow for every frame.
void returnFreeMemory();

} // namespace stage
