#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek {
namespace {

// The simulator reaches the reverse-geocoding service and its own position through settings given on the
// command line, as every test of the game points it at the services it started.
TEST(SimCountry, TheGameSavesTheCountryOfThePositionItIsGiven) {
    test::TestHttpServer geocoder([](const test::TestHttpRequest&) {
        return test::TestHttpResponse{
            200,
            "<GeocodeResponse><status>OK</status><result><address_component><short_name>TH</short_name>"
            "<type>country</type></address_component></result></GeocodeResponse>",
            "application/xml"};
    });
    const std::vector<std::string> lines{
        R"({"op":"boot"})",
        R"({"op":"run","seconds":3})",
        R"({"op":"prefs","key":"CodeCountry"})",
    };
    const auto run =
        test::RunSimulator(lines, {"--lang", "fr", "--set", "locationPosition=13.7563,100.5018", "--set",
                                   "locationFixSeconds=0.2", "--set", "geocodingBase=" + geocoder.Url("")});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[2]["value"], "TH");
    ASSERT_EQ(geocoder.requests().size(), 1u);
    EXPECT_EQ(geocoder.requests()[0].target, "/maps/api/geocode/xml?latlng=13.7563,100.5018&sensor=true");

    // Without a position only the language's guess is saved.
    const auto offline = test::RunSimulator(lines, {"--lang", "fr"});
    ASSERT_EQ(offline.answers.size(), 3u);
    EXPECT_EQ(offline.answers[2]["value"], "FR");
}

}  // namespace
}  // namespace vantrek
