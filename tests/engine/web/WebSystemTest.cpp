/*
 * Sends web requests through a world whose frames drive the client, with a local test server
 * answering, and also checks a world without a client and the timeout setting.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/web/Web.h"
#include "engine/web/WebClient.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;

TEST(WebSystemTest, TheWorldsFramesCarryARequestToItsEnd) {
    test::TestHttpServer server([](const test::TestHttpRequest&) {
        return test::TestHttpResponse{200, "Done"};
    });
    World world;
    world.AddSystem(std::make_unique<WebClient>(5s));
    WebForm form;
    form.AddField("table", "useVantrek");
    auto request = Web::Post(server.Url("/vantrek/PostScore.php"), form);
    // The cap of 5000 frames keeps a request that never ends from hanging the test; the assertion
    // after the loop fails instead.
    for (int frame = 0; frame < 5000 && !request->isDone(); ++frame)
        world.Frame(1.0 / 60);

    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "Done");
    EXPECT_EQ(server.requests().at(0).body, "table=useVantrek");
}

TEST(WebSystemTest, WithoutAClientARequestEndsAsAnError) {
    World world;
    // No client was added to this world, so the request must already be done when the call
    // returns, without a frame.
    auto request = Web::Get("http://127.0.0.1:1/");
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
}

TEST(WebSystemTest, TheTimeOutIsASettingOfTheContent) {
    Settings::Load(VANTREK_CONTENT_DIR);
    EXPECT_EQ(Settings::GetInt("webTimeoutSeconds"), 60);
    EXPECT_NO_THROW(WebClient{});
}

}  // namespace
}  // namespace vantrek
