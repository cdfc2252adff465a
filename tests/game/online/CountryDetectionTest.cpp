/*
 * Checks how the player's country code is chosen and saved: from the device's position through a
 * geocoding request, or from the system language when location is off. A local HTTP server takes
 * the place of the geocoding service and answers with whatever the reply and status members hold.
 * A test sets these where needed, places the device, runs the component over simulated frames and
 * then reads the saved code and the recorded requests. The parsing of replies and positions is
 * also tested directly, without frames.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/services/LocationService.h"
#include "engine/web/WebClient.h"
#include "game/online/GetCountryPlayer.h"
#include "game/persistence/SaveLoadData.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;

// A reply of the reverse-geocoding format: the street, the town and the region come before the country.
std::string GeocodeReply(const std::string& status, const std::string& countryComponent) {
    // The short names BK and KT have two letters as well, and "political" appears on several
    // components, so only the "country" type singles out the right one.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>" + status +
           "</status>\n <result>\n  <type>street_address</type>\n"
           "  <address_component><long_name>Sukhumvit</long_name><short_name>Sukhumvit Rd</short_name>"
           "<type>route</type></address_component>\n"
           "  <address_component><long_name>Bangkok</long_name><short_name>BK</short_name>"
           "<type>locality</type><type>political</type></address_component>\n"
           "  <address_component><long_name>Krung Thep</long_name><short_name>KT</short_name>"
           "<type>administrative_area_level_1</type><type>political</type></address_component>\n" +
           countryComponent + " </result>\n</GeocodeResponse>\n";
}

const std::string thailand =
    "  <address_component><long_name>Thailand</long_name><short_name>TH</short_name>"
    "<type>country</type><type>political</type></address_component>\n";

class CountryDetectionTest : public test::GameStateFixture {
  protected:
    CountryDetectionTest() {
        world.AddSystem(std::make_unique<WebClient>(5s));
        // The server member is initialised before this body runs, so its address is known here. It
        // has to be set before a component starts its lookup.
        Settings::Set("geocodingBase", server.Url(""));
    }

    // The device's position (empty: location off) and how long its receiver takes to find it.
    void PlaceDevice(const std::string& position, double fixSeconds = 0.5) {
        world.AddSystem(std::make_unique<LocationService>(position, fixSeconds));
    }

    // A start of the component, then frames of `frameSeconds` until the lookup had time to end: a few
    // after its request, or 400 without one.
    void StartDetection(double frameSeconds = 0.25) {
        // Counts only requests made from here on, so a test can run the detection more than once.
        const std::size_t asked = server.requests().size();
        world.CreateObject("GetCountryPlayer")->AddComponent<GetCountryPlayer>();
        // Stays at -1 until a request is seen. The frame that sees it sets 0, and the loop ends 20
        // frames later.
        int framesAfterRequest = -1;
        // Without a request, 400 frames of 0.25 seconds make 100 simulated seconds, well past the
        // 20 seconds the receiver is given.
        for (int i = 0; i < 400 && framesAfterRequest < 20; ++i) {
            world.Frame(frameSeconds);
            // Frame time is simulated but the HTTP exchange is real, so it needs some real time
            // between frames.
            std::this_thread::sleep_for(2ms);
            if (framesAfterRequest >= 0 || server.requests().size() > asked) ++framesAfterRequest;
        }
    }

    std::string SavedCountry() { return SaveLoadData::LoadData("CodeCountry", true); }

    // Guards the reply and the status, which the server's handler reads while a test may change
    // them. All three are declared before the server, so they exist before it can call the handler
    // and are destroyed after it.
    std::mutex lock;
    std::string reply = GeocodeReply("OK", thailand);
    int status = 200;
    test::TestHttpServer server{[this](const test::TestHttpRequest&) {
        std::lock_guard guard(lock);
        return test::TestHttpResponse{status, reply, "application/xml"};
    }};
};

TEST_F(CountryDetectionTest, WithLocationOffTheLanguageFillsAnEmptySlotOnly) {
    struct Case {
        const char* locale;
        const char* saved;
        const char* expected;
    };
    // A saved "Null" counts as an empty slot and gives way to the language, while a real code such
    // as "VN" stays although the language says France.
    const Case cases[] = {
        {"fr_FR.UTF-8", "", "FR"},
        // The score requests send "Null" as the country of a language the table does not know.
        {"tlh", "", "Null"},
        {"fr_FR.UTF-8", "Null", "FR"},
        {"fr_FR.UTF-8", "VN", "VN"},
    };
    PlaceDevice("");
    for (const Case& c : cases) {
        device->SetSystemLanguage(c.locale);
        // An empty slot means that the variable is absent, not that it holds an empty text.
        if (std::string(c.saved).empty())
            SaveLoadData::DeleteVar("CodeCountry");
        else
            SaveLoadData::SaveData("CodeCountry", c.saved, true);
        world.CreateObject("GetCountryPlayer")->AddComponent<GetCountryPlayer>();
        // One frame is enough, since with location off there is neither a receiver nor a reply to
        // wait for.
        world.Frame(0.1);
        EXPECT_EQ(SavedCountry(), c.expected) << c.locale << " over '" << c.saved << "'";
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CountryDetectionTest, TheCountryOfThePositionReplacesTheSavedCode) {
    SaveLoadData::SaveData("CodeCountry", "VN", true);
    PlaceDevice("13.7563,100.5018");
    // The receiver needs 0.5 seconds, so with frames of 0.25 the position is there after about two
    // of them.
    StartDetection();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/maps/api/geocode/xml?latlng=13.7563,100.5018&sensor=true");
    // The town's and the region's short names come first in the reply; the country's is the one kept.
    EXPECT_EQ(SavedCountry(), "TH");
    // The receiver is switched off once the lookup is over.
    EXPECT_EQ(LocationService::Current()->status(), LocationService::Status::stopped);
}

TEST_F(CountryDetectionTest, RepliesThatNameNoCountryGiveNoCode) {
    const std::pair<const char*, std::string> cases[] = {
        {"status not OK", GeocodeReply("ZERO_RESULTS", thailand)},
        {"no country component", GeocodeReply("OK", "")},
        // The town's "BK" must not become the country.
        {"country without a short name",
         GeocodeReply("OK",
                      "<address_component><long_name>Thailand</long_name><type>country</type>"
                      "</address_component>")},
        {"not a two-letter code",
         GeocodeReply("OK",
                      "<address_component><short_name>Thai;land</short_name><type>country</type>"
                      "</address_component>")},
        {"not XML", "<GeocodeResponse><status>OK"},
        {"empty", ""},
    };
    // A missing code is turned into the text "none", so a failing case prints the code that was
    // wrongly found.
    for (const auto& [name, text] : cases)
        EXPECT_EQ(GetCountryPlayer::CountryOfReply(text).value_or("none"), "none") << name;
}

TEST_F(CountryDetectionTest, AFailedLookupLeavesTheSavedCode) {
    // Each round has one fault only: first a good reply under HTTP status 503, then HTTP 200 with
    // a reply whose own status is not OK. Either alone must keep the saved code.
    for (const auto& [failure, text] : {std::pair{503, GeocodeReply("OK", thailand)},
                                        std::pair{200, GeocodeReply("OVER_QUERY_LIMIT", thailand)}}) {
        {
            // The lock is released before the detection runs; held any longer, it would block the
            // handler and the request would get no answer.
            std::lock_guard guard(lock);
            status = failure;
            reply = text;
        }
        SaveLoadData::SaveData("CodeCountry", "VN", true);
        // The world keeps its location service between rounds, so only the first round adds one.
        if (!LocationService::Current()) PlaceDevice("13.7563,100.5018");
        const std::size_t asked = server.requests().size();
        StartDetection();
        EXPECT_EQ(server.requests().size(), asked + 1) << failure;
        EXPECT_EQ(SavedCountry(), "VN") << failure;
    }
}

TEST_F(CountryDetectionTest, AReceiverStillSearchingAfterTwentySecondsEndsTheLookupWithoutARequest) {
    // The receiver would need 1000 seconds. At 0.5 seconds a frame the limit of twenty is reached
    // after 40 frames, far fewer than the 400 allowed.
    PlaceDevice("13.7563,100.5018", 1000);
    StartDetection(0.5);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(LocationService::Current()->status(), LocationService::Status::stopped);
    // The server was ready to answer with "TH", so "US" shows that no position lookup filled the
    // slot.
    EXPECT_EQ(SavedCountry(), "US");
}

TEST_F(CountryDetectionTest, APositionSettingThatIsNoPositionFailsTheReceiver) {
    // Has to exist before the bad position is handed over, so that the error is expected whenever
    // it is logged.
    test::ExpectLoggedError expected("is not \"latitude,longitude\"");
    PlaceDevice("north of here");
    StartDetection();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(SavedCountry(), "US");
}

TEST(LocationServiceTest, ReadsPositionsOnTheGlobeOnly) {
    // The limits themselves are valid, as "-90,180" shows, and values just past them are not.
    // "nan" needs its own refusal, because comparing it with a limit is false in both directions.
    const std::pair<const char*, bool> cases[] = {
        {"13.7563,100.5018", true}, {"-90,180", true},       {"0,0", true},  {"90.5,0", false},
        {"0,-180.01", false},       {"13.7", false},         {"a,b", false}, {"", false},
        {"nan,0", false},           {"13.7,100.5,3", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(LocationService::ParsePosition(text).has_value(), valid) << text;
    const auto bangkok = LocationService::ParsePosition("13.7563,100.5018");
    ASSERT_TRUE(bangkok);
    // The parsed values are floats, so they are compared with float tolerance.
    EXPECT_FLOAT_EQ(bangkok->latitude, 13.7563f);
    EXPECT_FLOAT_EQ(bangkok->longitude, 100.5018f);
}

}  // namespace
}  // namespace vantrek
