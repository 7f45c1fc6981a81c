#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace engine::core {

/// What is printed on a card, in natural order. A CardOrder says what each is worth.
enum class Face { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
enum class Suit { Spades, Clubs, Diamonds, Hearts };

/// The value of each face, or of each suit, in natural order.
template <std::uint32_t Size, std::uint32_t... Values>
    requires(sizeof...(Values) == Size)
struct CardOrder {
    static constexpr std::uint32_t Count = Size;

    template <class Natural>
    static constexpr std::uint32_t valueOf(Natural natural) {
        return std::array{Values...}[static_cast<std::size_t>(natural)];
    }
};

using StandardRankOrder = CardOrder<13, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11>;
using StandardSuitOrder = CardOrder<4, 0, 1, 2, 3>;

/// A card as one number, rank × suits + suit, so that cards order by rank and then by suit.
template <class RankOrder, class SuitOrder>
class BasicCard {
public:
    static constexpr std::uint32_t RankCount = RankOrder::Count;
    static constexpr std::uint32_t SuitCount = SuitOrder::Count;
    static constexpr std::uint32_t Count = RankCount * SuitCount;

    /// No card: all bits set.
    constexpr BasicCard() = default;
    constexpr explicit BasicCard(std::uint32_t value) : value_(value) {}
    constexpr BasicCard(std::uint32_t rank, std::uint32_t suit) : value_(rank * SuitCount + suit) {}
    constexpr BasicCard(Face face, Suit suit)
        : BasicCard(RankOrder::valueOf(face), SuitOrder::valueOf(suit)) {}

    constexpr std::uint32_t getValue() const { return value_; }
    constexpr std::uint32_t getRank() const { return value_ / SuitCount; }
    constexpr std::uint32_t getSuit() const { return value_ % SuitCount; }
    constexpr bool isValid() const { return value_ < Count; }

    constexpr auto operator<=>(const BasicCard&) const = default;

private:
    std::uint32_t value_ = ~std::uint32_t{0};
};

/// Ranks 0..12 are two to ace; suits 0..3 are spades, clubs, diamonds, hearts.
using Card = BasicCard<StandardRankOrder, StandardSuitOrder>;

} // namespace engine::core
