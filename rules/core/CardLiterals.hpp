#pragma once

#include "rules/core/CardCollection.hpp"

#include <string_view>

namespace engine::core {

/// Reads a face of "A23456789TJQK" and a suit of "scdh", such as "Ts".
constexpr Card parseCard(std::string_view text) {
    constexpr std::string_view Faces = "A23456789TJQK";
    constexpr std::string_view Suits = "scdh";
    if (text.size() != 2 || Faces.find(text[0]) == Faces.npos || Suits.find(text[1]) == Suits.npos) {
        throw std::invalid_argument("not a card");
    }
    return {static_cast<Face>(Faces.find(text[0])), static_cast<Suit>(Suits.find(text[1]))};
}

/// Reads cards with one blank between them, such as "7s Td Ah".
constexpr CardCollection parseCards(std::string_view text) {
    CardCollection cards;
    for (std::size_t at = 0; at < text.size(); at += 3) {
        cards.add(parseCard(text.substr(at, 2)));
    }
    return cards;
}

inline namespace literals {

consteval Card operator""_card(const char* text, std::size_t size) {
    return parseCard({text, size});
}

consteval CardCollection operator""_cards(const char* text, std::size_t size) {
    return parseCards({text, size});
}

} // namespace literals
} // namespace engine::core
