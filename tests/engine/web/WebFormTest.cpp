/*
 * Checks how a web form becomes a request body: first the escaping of single values, then the
 * joining of whole fields.
 */
#include "engine/web/WebForm.h"

#include <gtest/gtest.h>

namespace vantrek {
namespace {

TEST(WebFormTest, EncodesEachFieldAsABrowserEncodesAForm) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Escaping works on UTF-8 bytes, so one Cyrillic letter gives two escapes: Ё is %D0%81.
    const Case cases[] = {
        {"useVantrek", "useVantrek"},
        {"Anna Maria", "Anna+Maria"},
        {"a&b=c+d%", "a%26b%3Dc%2Bd%25"},
        {"*-._~", "*-._%7E"},
        {"001;003/x", "001%3B003%2Fx"},
        {"Ёжик", "%D0%81%D0%B6%D0%B8%D0%BA"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebForm::EncodeComponent(c.text), c.encoded) << c.text;
}

TEST(WebFormTest, JoinsTheFieldsInTheOrderTheyWereAdded) {
    WebForm form;
    form.AddField("table", "useVantrek");
    form.AddField("limit", 30);
    form.AddField("country", "Null");
    // A repeated name stays as a second pair and does not replace the first.
    form.AddField("table", "again");
    EXPECT_EQ(form.Encode(), "table=useVantrek&limit=30&country=Null&table=again");
    EXPECT_EQ(WebForm{}.Encode(), "");
}

}  // namespace
}  // namespace vantrek
