#pragma once

#include "rules/core/Random.hpp"

#include <vector>

namespace support {

/// Stands in for the game's chance while it lives. These do not nest: the end of one ends them all.
class ScopedRandom {
public:
    explicit ScopedRandom(engine::core::Random::Source source);
    ~ScopedRandom();

    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;
};

class SeededRandom : ScopedRandom {
public:
    explicit SeededRandom(std::uint32_t seed);
};

/// Gives the listed draws in order, and zeros after them.
class ScriptedRandom : ScopedRandom {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws);

    std::size_t drawsTaken() const { return taken_; }

private:
    std::size_t taken_ = 0;
};

} // namespace support
