#pragma once

namespace dizazavaz {

/// What a daily task can count. The first eight have the codes of `PokerOperation`.
enum class TaskOperation {
    Check,
    RaiseStake,
    RaiseDouble,
    RaiseHalf,
    RaiseQuarter,
    RaiseWhole,
    Call,
    Fold,
    Win,  ///< A hand won.
    Play, ///< A hand played to its end.
    None,
};

} // namespace dizazavaz
