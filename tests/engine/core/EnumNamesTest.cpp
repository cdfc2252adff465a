#include <gtest/gtest.h>

#include "engine/core/Reflection.h"

namespace vantrek {

// Comments between the enumerators and a trailing comma, as the game's enumerations are written.
VANTREK_ENUM(Weather, int32_t,
             clear,  // the default
             rain,
             snowStorm,  // the last one carries a comment too
);

namespace {

TEST(EnumNamesTest, OneListGivesTheValuesInOrderAndTheirNames) {
    EXPECT_EQ(EnumNames<Weather>::names(), (std::vector<std::string>{"clear", "rain", "snowStorm"}));
    EXPECT_EQ(static_cast<int>(Weather::snowStorm), 2);
}

TEST(EnumNamesTest, AValueReadsAndWritesByItsName) {
    Weather w = Weather::clear;
    FieldTraits<Weather>::Set(w, Json("snowStorm"), NoReferences{});
    EXPECT_EQ(w, Weather::snowStorm);
    EXPECT_EQ(FieldTraits<Weather>::Get(Weather::rain), Json("rain"));
    EXPECT_THROW(FieldTraits<Weather>::Set(w, Json("hail"), NoReferences{}), ContentError);
    EXPECT_EQ(w, Weather::snowStorm);
}

TEST(EnumNamesTest, AListWithValuesIsRefused) {
    EXPECT_TRUE(detail::IsPlainEnumList("a, b,\n c,"));
    EXPECT_FALSE(detail::IsPlainEnumList("a = 0, b = 1"));
}

}  // namespace
}  // namespace vantrek
