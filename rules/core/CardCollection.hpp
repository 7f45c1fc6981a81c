#pragma once

#include "rules/core/Bits.hpp"
#include "rules/core/Card.hpp"
#include "rules/core/StaticVector.hpp"

namespace engine::core {
namespace detail {

/// Bit n is set when card n is in the set.
class CardCollectionBase {
public:
    constexpr std::uint64_t getMask() const { return mask_; }
    constexpr unsigned getSize() const { return bitPopCount(mask_); }
    constexpr bool isEmpty() const { return mask_ == 0; }

    constexpr bool operator==(const CardCollectionBase&) const = default;

protected:
    std::uint64_t mask_ = 0;
};

} // namespace detail

/// A set of cards, which lists them lowest first. Values that are no card never get in.
class CardCollection : public detail::CardCollectionBase {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) {}
        constexpr Card operator*() const { return Card(lowestBitIndex(rest_)); }
        constexpr void operator++() { rest_ = withoutLowestBit(rest_); }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        std::uint64_t rest_;
    };

    constexpr CardCollection() = default;
    constexpr explicit CardCollection(std::uint64_t mask) { mask_ = mask & AllCards; }

    constexpr CardCollection(std::initializer_list<Card> cards) {
        for (const Card card : cards) {
            add(card);
        }
    }

    constexpr bool contains(Card card) const { return (mask_ & bitOf(card)) != 0; }
    constexpr void add(Card card) { mask_ |= bitOf(card); }
    constexpr void remove(Card card) { mask_ &= ~bitOf(card); }

    constexpr Iterator begin() const { return Iterator(mask_); }
    constexpr Iterator end() const { return Iterator(0); }

    /// The card with that many lower ones. Past the last card it is 63, which is no card.
    constexpr Card operator[](unsigned index) const { return *withoutLowest(index).begin(); }

    constexpr StaticVector<Card, Card::Count> getAllCards() const {
        StaticVector<Card, Card::Count> cards;
        for (const Card card : *this) {
            cards.push_back(card);
        }
        return cards;
    }

    constexpr CardCollection withoutLowest(unsigned count) const {
        CardCollection rest = *this;
        for (; count > 0; --count) {
            rest.mask_ = withoutLowestBit(rest.mask_);
        }
        return rest;
    }

    /// That many of the lowest cards, or all when there are fewer.
    constexpr CardCollection lowest(unsigned count) const { return *this - withoutLowest(count); }

    /// That many of the highest cards, or all when there are fewer.
    constexpr CardCollection highest(unsigned count) const {
        std::uint64_t rest = mask_;
        for (; count > 0; --count) {
            rest ^= std::bit_floor(rest);
        }
        return CardCollection(mask_ ^ rest);
    }

    friend constexpr CardCollection operator|(CardCollection a, CardCollection b) {
        a.mask_ |= b.mask_;
        return a;
    }

    friend constexpr CardCollection operator&(CardCollection a, CardCollection b) {
        a.mask_ &= b.mask_;
        return a;
    }

    friend constexpr CardCollection operator-(CardCollection a, CardCollection b) {
        a.mask_ &= ~b.mask_;
        return a;
    }

    constexpr bool operator==(const CardCollection&) const = default;

private:
    static constexpr std::uint64_t AllCards = (std::uint64_t{1} << Card::Count) - 1;

    static constexpr std::uint64_t bitOf(Card card) {
        return card.isValid() ? std::uint64_t{1} << card.getValue() : 0;
    }
};

} // namespace engine::core
