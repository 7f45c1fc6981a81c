/*
 * Reads one table of values as flag, whole number, real and text, and names each case by its text.
 */
#include "platform/stage/base/Value.hpp"

#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(Value, ConvertsBetweenItsTypesAndGivesZeroForNonsense) {
    const struct {
        Value value;
        bool flag;
        std::int64_t integer;
        double real;
        std::string text;
    } cases[] = {
        {{}, false, 0, 0, ""},
        {true, true, 1, 1, "true"},
        {-7, true, -7, -7, "-7"},
        {-2.75, true, -2, -2.75, "-2.75"},
        {0.1, true, 0, 0.1, "0.1"},
        {1e300, true, 0, 1e300, "1e+300"},
        {"true", true, 0, 0, "true"},
        {"12 chips", false, 0, 0, "12 chips"},
        {"9007199254740993", true, 9007199254740993, 9007199254740992.0, "9007199254740993"},
        {ValueList{1, 2}, false, 0, 0, ""},
    };
    for (const auto& [value, flag, integer, real, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(value.toBool(), flag);
        // -2.75 is cut toward zero to -2, and 1e300, which does not fit in 64 bits, gives 0.
        EXPECT_EQ(value.toInteger(), integer);
        // 2^53 + 1 has no double of its own, so that text gives 2^53 here, while toInteger() keeps
        // it exact.
        EXPECT_EQ(value.toReal(), real);
        EXPECT_EQ(value.toText(), text);
    }
}

} // namespace
} // namespace stage
