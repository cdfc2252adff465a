/*
 * Runs the web client against a local HTTP server and checks both what the server received and
 * what the request object reports. Nothing moves forward unless the client is polled, so each test
 * starts a request, polls until it is done or has reached the server, and then checks it. Closing
 * the server's gate holds replies back, which lets tests look at a request while it is still
 * running.
 */
#include "engine/web/WebClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/RefusingPort.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek {
namespace {

using namespace std::chrono_literals;
using test::TestHttpRequest;
using test::TestHttpResponse;
using test::TestHttpServer;

// Polls as a frame loop would, until the request is done or a generous deadline passes.
void PollUntilDone(WebClient& client, const WebRequest& request, std::chrono::seconds deadline = 10s) {
    auto giveUp = std::chrono::steady_clock::now() + deadline;
    // Reaching the deadline ends the loop without a failure, so callers check isDone themselves.
    // The short sleep keeps the wait from using a full core.
    while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
}

// Waits for requests to arrive, not for their replies, so it also works while the gate is closed.
// It too returns quietly after ten seconds.
void PollUntilReceived(WebClient& client, const TestHttpServer& server, std::size_t count) {
    auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (server.requests().size() < count && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
}

TestHttpResponse Route(const TestHttpRequest& request) {
    if (request.target == "/vantrek/PostScore.php") return {200, "Done"};
    // The length is given because the text contains a zero byte, where a plain C string would end:
    // 14 characters, the line break, the zero and 5 more make 21.
    if (request.target == "/list") return {200, std::string("Anna;Null;1200\n\0bytes", 21)};
    if (request.target == "/avatar.png") {
        // Only two opposite corners are painted, so the test can tell which way up the picture
        // arrives and that untouched pixels stay clear.
        Texture picture(3, 2);
        picture.SetPixel(0, 0, {1, 0, 0, 1});
        picture.SetPixel(2, 1, {0, 0, 1, 1});
        std::vector<std::uint8_t> png = picture.EncodeToPNG();
        return {200, std::string(png.begin(), png.end()), "image/png"};
    }
    return {404, "no such page"};
}

class WebClientTest : public ::testing::Test {
  protected:
    // Declared before the client, so it is destroyed after it and outlives the client's
    // connections.
    TestHttpServer server{Route};
    WebClient client{5s};
};

TEST_F(WebClientTest, PostSendsTheFieldsUrlEncodedInTheirOrder) {
    WebForm form;
    form.AddField("table", "useVantrek");
    form.AddField("name", "Anna Maria & co");
    form.AddField("score", 1200);
    // Characters with a meaning of their own in form encoding, plus one that takes two bytes in
    // UTF-8.
    form.AddField("country", "=;%+é");
    auto request = client.Post(server.Url("/vantrek/PostScore.php"), form);
    PollUntilDone(client, *request);

    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "Done");
    ASSERT_EQ(server.requests().size(), 1u);
    TestHttpRequest received = server.requests()[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.Header("Content-Type"), "application/x-www-form-urlencoded");
    // A space becomes "+", so a real plus sign has to become %2B to stay distinct, and "é" is
    // escaped as its two bytes, C3 and A9.
    EXPECT_EQ(received.body, "table=useVantrek&name=Anna+Maria+%26+co&score=1200&country=%3D%3B%25%2B%C3%A9");
    std::vector<std::pair<std::string, std::string>> expected{
        {"table", "useVantrek"}, {"name", "Anna Maria & co"}, {"score", "1200"}, {"country", "=;%+é"}};
    EXPECT_EQ(received.FormFields(), expected);
}

TEST_F(WebClientTest, GetReturnsTheReplyAsTextAndBytes) {
    auto request = client.Get(server.Url("/list"));
    PollUntilDone(client, *request);

    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(server.requests().at(0).method, "GET");
    std::string expected("Anna;Null;1200\n\0bytes", 21);
    EXPECT_EQ(request->text(), expected);
    EXPECT_EQ(request->bytes(), std::vector<std::uint8_t>(expected.begin(), expected.end()));
    // A reply that is not a picture gives a null texture, while its text and bytes can still be
    // read.
    EXPECT_EQ(request->texture(), nullptr);
}

TEST_F(WebClientTest, ExtraHeadersTravelWithGetsAndPosts) {
    const WebClient::Headers headers{{"Authorization", "Bearer abc.DEF-123"}};
    WebForm form;
    form.AddField("score", 7);
    auto get = client.Get(server.Url("/list"), headers);
    auto post = client.Post(server.Url("/vantrek/PostScore.php"), form, headers);
    PollUntilDone(client, *get);
    PollUntilDone(client, *post);

    ASSERT_EQ(server.requests().size(), 2u);
    for (const TestHttpRequest& received : server.requests())
        EXPECT_EQ(received.Header("Authorization"), "Bearer abc.DEF-123") << received.method;
}

TEST_F(WebClientTest, AHeaderThatCouldWriteAnotherIsRefusedBeforeAnythingIsSent) {
    // Line breaks in a value or a name would start a new header line, with or without the carriage
    // return. An empty name is refused as well.
    const WebClient::Headers cases[] = {
        {{"Authorization", "Bearer x\r\nX-Admin: 1"}},
        {{"Authorization", "Bearer x\nX-Admin: 1"}},
        {{"X-A\r\nB", "1"}},
        {{"", "1"}},
    };
    for (const WebClient::Headers& headers : cases) {
        auto request = client.Get(server.Url("/list"), headers);
        // Checked before any poll: the refusal happens inside Get, which still returns a request
        // object that is done and carries an error.
        EXPECT_TRUE(request->isDone());
        EXPECT_NE(request->error(), "");
    }
    // Polling once gives a wrongly queued request the chance to go out before the server's list is
    // checked.
    client.Poll();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebClientTest, PictureIsDownloadedAndDecodedWithRowZeroAtTheBottom) {
    auto request = client.Get(server.Url("/avatar.png"));
    PollUntilDone(client, *request);

    ASSERT_EQ(request->error(), "");
    std::shared_ptr<Texture> picture = request->texture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    // Red at the bottom left and blue at the top right, as Route painted them; a vertical flip
    // would put red at (0, 1).
    EXPECT_EQ(picture->GetPixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture->GetPixel(2, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(picture->GetPixel(1, 0), Color::clear());
}

TEST_F(WebClientTest, AnErrorStatusIsAnErrorThatKeepsTheReply) {
    auto request = client.Get(server.Url("/missing"));
    PollUntilDone(client, *request);

    ASSERT_TRUE(request->isDone());
    // The status becomes the error, but the body stays readable, so a caller can still show what
    // the server said.
    EXPECT_EQ(request->error(), "HTTP 404");
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(WebClientTest, ARefusedConnectionIsReportedAsAnError) {
    test::RefusingPort refusing;
    auto request = client.Get(refusing.Url("/vantrek/GetScore.php"));
    PollUntilDone(client, *request);

    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebClientTest, PollingNeverWaitsForTheReply) {
    // With the gate closed the server takes the request but holds the reply, so the ten polls
    // below run while there is nothing to read. If Poll waited for the reply, the loop would
    // stall.
    server.CloseGate();
    auto request = client.Get(server.Url("/list"));
    PollUntilReceived(client, server, 1);
    ASSERT_EQ(server.requests().size(), 1u);
    for (int frame = 0; frame < 10; ++frame)
        client.Poll();
    EXPECT_FALSE(request->isDone());

    server.OpenGate();
    PollUntilDone(client, *request);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
}

TEST_F(WebClientTest, ADeadServerEndsAsAnErrorAfterTheTimeout) {
    // Uses a limit of one second in place of the fixture's five. Both are below the ten seconds of
    // PollUntilDone, so the client's own timeout ends the request before the helper gives up.
    WebClient impatient{1s};
    server.CloseGate();
    auto request = impatient.Get(server.Url("/list"));
    PollUntilDone(impatient, *request);

    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST_F(WebClientTest, ReleaseStopsARunningRequest) {
    server.CloseGate();
    auto request = client.Get(server.Url("/list"));
    // Waits until the server has the request, so that Release meets one in progress and not one
    // still to be sent.
    PollUntilReceived(client, server, 1);
    // A released request counts as done and carries an error, so code waiting on isDone does not
    // hang. After the next poll the client no longer counts it as running.
    request->Release();
    client.Poll();

    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(client.runningCount(), 0u);
    EXPECT_TRUE(request->bytes().empty());
}

TEST_F(WebClientTest, SeveralRequestsRunSideBySide) {
    auto post = client.Post(server.Url("/vantrek/PostScore.php"), WebForm{});
    auto list = client.Get(server.Url("/list"));
    auto picture = client.Get(server.Url("/avatar.png"));
    // Requests count as running from the moment they are made, before the first poll.
    EXPECT_EQ(client.runningCount(), 3u);
    // The three share one client, so polling for the first also moves the others along, and the
    // order of these waits does not matter.
    PollUntilDone(client, *post);
    PollUntilDone(client, *list);
    PollUntilDone(client, *picture);

    EXPECT_EQ(post->text(), "Done");
    EXPECT_EQ(list->text().substr(0, 4), "Anna");
    EXPECT_NE(picture->texture(), nullptr);
    EXPECT_EQ(client.runningCount(), 0u);
}

}  // namespace
}  // namespace vantrek
