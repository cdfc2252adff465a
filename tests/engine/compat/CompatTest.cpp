#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/compat/Compat.h"

namespace vantrek {
namespace {

// Any float at all, NaNs and denormals included (libc++ 13 has no std::bit_cast).
float FloatFromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Saved values are written by both builds and read by either: the texts are pinned byte for byte.
TEST(ShortestFloatTextTest, WritesTheBytesBothBuildsAgreeOn) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {123456.79f, "123456.79"},
        {100.0f, "100"},
        {1e8f, "1e+08"},
        {123456789.0f, "123456792"},
        {0.0001f, "1e-04"},
        {0.001f, "0.001"},
        {-1104846389248.0f, "-1104846389248"},
        {0.00001f, "1e-05"},
        {1.5e-7f, "1.5e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.4e-45f, "1e-45"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::nanf(""), "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortestFloatText(c.value), c.text) << c.text;
}

TEST(ShortestFloatTextTest, ReadsBackAsTheSameFloat) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        float value = FloatFromBits(bits(random));
        if (!std::isfinite(value)) continue;
        std::string text = ShortestFloatText(value);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
}

// Numbers on the command line and in settings read the same in both builds.
TEST(ParseDoubleTest, ReadsWhatFromCharsReadsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"0", 0.0},  {"-2.5", -2.5}, {"1e3", 1000.0}, {".5", 0.5},   {"0.016666", 0.016666},
        {"", {}},    {" 1", {}},     {"1 ", {}},      {"+1", {}},    {"0x10", {}},
        {"1,5", {}}, {"abc", {}},    {"-", {}},       {"1e999", {}}, {"12px", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDouble(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(ParseDouble("inf").value_or(0)));
    EXPECT_TRUE(std::isnan(ParseDouble("nan").value_or(0)));
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L && !defined(_LIBCPP_VERSION)
// Where the standard library has it, the text is exactly std::to_chars's: saved data written before the
// browser build existed reads and writes the same.
TEST(ShortestFloatTextTest, MatchesTheStandardLibraryWhereItHasOne) {
    std::mt19937 random(11);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        float value = FloatFromBits(bits(random));
        char text[64];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;
        ASSERT_EQ(ShortestFloatText(value), std::string(text, end)) << std::string(text, end);
    }
}
#endif

}  // namespace
}  // namespace vantrek
