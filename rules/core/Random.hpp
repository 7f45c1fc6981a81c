#pragma once

#include <cstdint>
#include <functional>

namespace engine::core {

/// The one place where chance enters the game. Any thread may draw.
class Random {
public:
    using Source = std::function<std::uint32_t()>;

    /// The next `arc4random` value.
    static std::uint32_t next();

    /// `next()` modulo a count that is not 0.
    static std::uint32_t below(std::uint32_t count);

    /// A whole number of [lowest, highest], from one draw.
    static int integer(int lowest, int highest);

    /// A number of [lowest, highest], from one draw.
    static float real(float lowest, float highest);

    /// The next `lrand48` value, below 2^31. A source stands in for it with its low 31 bits.
    static std::uint32_t next48();

    /// `srand48`. It has no effect on a source.
    static void seed48(long seed);

    /// Puts a source in the place of both system generators. An empty source undoes that.
    /// The source is called under a lock, so it needs none of its own and must not draw from here.
    static void setSource(Source source);
};

} // namespace engine::core
