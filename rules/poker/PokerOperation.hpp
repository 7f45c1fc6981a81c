#pragma once

namespace engine::poker {

/// What a seat can do when it is to act. The codes are stored with a saved hand.
enum class PokerOperation {
    Check,
    RaiseStake,
    RaiseDouble,
    RaiseHalf,
    RaiseQuarter,
    RaiseWhole,
    Call,
    Fold,
};

} // namespace engine::poker
