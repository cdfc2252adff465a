/*
 * Runs ParseForm over a table of bodies and compares each result with the expected fields,
 * printing the body on a mismatch.
 */
#include <gtest/gtest.h>

#include "server/score/FormParser.h"

namespace vantrek::score {
namespace {

// Empty fields and nullopt differ: an empty body is a form without fields, while nullopt means the
// whole body was refused.
struct FormCase {
    const char* body;
    std::optional<FormFields> fields;
};

TEST(FormParser, ReadsWebFormsAndRefusesWhatIsNotOne) {
    // Only the first '=' separates, so "a=1=2" gives a the value "1=2".
    const FormCase cases[] = {
        {"", FormFields{}},
        {"table=useVantrek&limit=30", FormFields{{"table", "useVantrek"}, {"limit", "30"}}},
        {"name=Anna+Lee&avatar=https%3A%2F%2Fa.example%2Fp.png",
         FormFields{{"name", "Anna Lee"}, {"avatar", "https://a.example/p.png"}}},
        {"name=a%3Bb%0Ac", FormFields{{"name", "a;b\nc"}}},
        {"flag&empty=", FormFields{{"flag", ""}, {"empty", ""}}},
        {"&&a=1&&", FormFields{{"a", "1"}}},
        {"a=1=2", FormFields{{"a", "1=2"}}},
        {"a=%e2%82%ac", FormFields{{"a", "\xe2\x82\xac"}}},
        {"a=%00", FormFields{{"a", std::string(1, '\0')}}},
        {"a=%zz", std::nullopt},
        {"a=%4", std::nullopt},
        {"a=%", std::nullopt},
        {"=value", std::nullopt},
        {"a=1&a=2", std::nullopt},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(ParseForm(c.body), c.fields) << c.body;
}

}  // namespace
}  // namespace vantrek::score
