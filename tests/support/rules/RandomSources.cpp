/*
 * Swaps the game's source of chance for a seeded or a scripted one, and hands back an empty source
 * at the end.
 */
#include "tests/support/rules/RandomSources.hpp"

#include <random>

namespace support {

using engine::core::Random;

ScopedRandom::ScopedRandom(Random::Source source) {
    Random::setSource(std::move(source));
}

ScopedRandom::~ScopedRandom() {
    Random::setSource({});
}

SeededRandom::SeededRandom(std::uint32_t seed) : ScopedRandom(std::mt19937(seed)) {}

ScriptedRandom::ScriptedRandom(std::vector<std::uint32_t> draws)
    : ScopedRandom([this, script = std::move(draws)] {
          // The base is built before `taken_` becomes 0, so nothing may draw until construction
          // ends.
          const std::size_t index = taken_++;
          return index < script.size() ? script[index] : 0;
      }) {}

} // namespace support
