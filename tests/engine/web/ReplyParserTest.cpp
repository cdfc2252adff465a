/*
 * Checks that well-formed XML and JSON replies can be walked to their values, and that broken ones
 * give an empty result: a null document for XML, no value for JSON. Callers therefore test the
 * result before reading from it.
 */
#include "engine/web/ReplyParser.h"

#include <gtest/gtest.h>

namespace vantrek {
namespace {

TEST(ReplyParserTest, ReadsAGeocodingReply) {
    auto document = ReplyParser::ReadXml(
        "<?xml version=\"1.0\"?><GeocodeResponse><status>OK</status><result>"
        "<address_component><short_name>Hanoi</short_name><type>locality</type></address_component>"
        "<address_component><short_name>VN</short_name><type>country</type><type>political</type>"
        "</address_component></result></GeocodeResponse>");
    ASSERT_NE(document, nullptr);
    pugi::xml_node response = document->child("GeocodeResponse");
    // In pugixml an element's text is a child node of its own, so the value is read from the first
    // child and not from the element.
    EXPECT_STREQ(response.child("status").first_child().value(), "OK");
    // The last child of the result is the second address component, the one for the country.
    pugi::xml_node country = response.child("result").last_child();
    EXPECT_STREQ(country.child("short_name").first_child().value(), "VN");
}

TEST(ReplyParserTest, ReadsAScoreReply) {
    auto reply = ReplyParser::ReadJson(R"({"data":[{"score":1200,"user":{"name":"Anna","id":"17"}}]})");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ((*reply)["data"][0]["score"], 1200);
    EXPECT_EQ((*reply)["data"][0]["user"]["name"], "Anna");
}

TEST(ReplyParserTest, ABrokenReplyGivesNothing) {
    for (const char* text : {"", "Done", "{\"data\":[", "<status>OK</status"}) {
        EXPECT_FALSE(ReplyParser::ReadJson(text).has_value()) << text;
    }
    // The second text has complete tags but wrong nesting: "a" is closed while "b" is still open.
    for (const char* text : {"<status>OK</status", "<a><b></a>"}) {
        EXPECT_EQ(ReplyParser::ReadXml(text), nullptr) << text;
    }
}

}  // namespace
}  // namespace vantrek
