/*
 * titleChipsConfig passes small amounts to inFull, and splits larger ones by their unit into a
 * whole part and hundredths.
 */
#include "Classes/Game/Common/ChipText.hpp"

#include "platform/stage/base/Log.hpp"

namespace dizazavaz::common {
namespace {

constexpr std::uint64_t LargestInFull = 99'999;

struct Unit {
    std::uint64_t size;
    char suffix;
};

constexpr Unit unitOf(std::uint64_t amount) {
    constexpr Unit Thousand{1'000, 'K'};
    constexpr Unit Million{1'000'000, 'M'};
    constexpr Unit Billion{1'000'000'000, 'B'};
    if (amount >= Billion.size) {
        return Billion;
    }
    return amount >= Million.size ? Million : Thousand;
}

std::string inFull(std::uint64_t amount) {
    std::string digits = std::to_string(amount);
    if (digits.size() > 3) {
        // One dot is enough, as the amount has at most five digits here: 1500 becomes "1.500".
        digits.insert(digits.size() - 3, 1, '.');
    }
    return digits;
}

std::string decimals(unsigned hundredths) {
    if (hundredths == 0) {
        return {};
    }
    // 50 becomes ".5", while 5 keeps its zero as ".05".
    return hundredths % 10 == 0 ? stage::format(".%u", hundredths / 10) : stage::format(".%02u", hundredths);
}

} // namespace

std::string titleChipsConfig(std::uint64_t amount, bool withDecimals) {
    if (amount <= LargestInFull) {
        return inFull(amount);
    }
    const auto [size, suffix] = unitOf(amount);
    // For 1,059,999 the remainder 59,999 gives 5, hence "1.05M". The remainder stays below a
    // billion, so the multiplication cannot overflow.
    const auto hundredths = static_cast<unsigned>(amount % size * 100 / size);
    return std::to_string(amount / size) + decimals(withDecimals ? hundredths : 0) + suffix;
}

} // namespace dizazavaz::common
