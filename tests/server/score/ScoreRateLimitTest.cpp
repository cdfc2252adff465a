// Limits per device and per address, as a client meets them.
#include <gtest/gtest.h>

#include "tests/support/ScoreServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {
namespace {

// With a burst of 2, the first two posts of device "a" pass at once and the third is refused. This
// holds as long as the three posts arrive well within the 5 seconds it takes to earn another.
TEST(ScoreRateLimits, ADeviceOverItsBurstIsToldToWaitWhileOthersGoOn) {
    TempDirectory folder;
    ScoreServerProcess server(folder.path(), (folder.path() / "s.sqlite").string(),
                              {"--rate-device", "0.2", "--burst-device", "2"});
    ScoreClient client(server.port());
    EXPECT_EQ(client.Post(kPostPath, GamePost{.idUser = "a", .score = 1}.Body()).body, "Done");
    EXPECT_EQ(client.Post(kPostPath, GamePost{.idUser = "a", .score = 2}.Body()).body, "Done");
    HttpReply refused = client.Post(kPostPath, GamePost{.idUser = "a", .score = 3}.Body());
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body, "too many requests");
    // The wait follows from the rate: at 0.2 posts a second, one more is earned every 1 / 0.2 = 5
    // seconds.
    EXPECT_EQ(refused.headers["retry-after"], "5");
    EXPECT_EQ(client.Post(kPostPath, GamePost{.idUser = "b", .score = 9}.Body()).body, "Done");
    // The refused post changed nothing; lists are not limited per device.
    EXPECT_EQ(client.Post(kWorldPath, "table=useVantrek&limit=30").body, "Null;Null;9\nNull;Null;2");
}

TEST(ScoreRateLimits, AnAddressOverItsBurstIsRefusedWhateverItAsks) {
    TempDirectory folder;
    ScoreServerProcess server(folder.path(), (folder.path() / "s.sqlite").string(),
                              {"--rate-address", "0.5", "--burst-address", "3"});
    ScoreClient client(server.port());
    // Three lists use up the address's burst of 3, so the health check after them is refused
    // although its path and method differ: the limit counts requests, not kinds of request.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(client.Post(kWorldPath, "table=useVantrek&limit=30").status, 200) << i;
    HttpReply refused = client.Get("/health");
    EXPECT_EQ(refused.status, 429);
    // One request is earned every 1 / 0.5 = 2 seconds.
    EXPECT_EQ(refused.headers["retry-after"], "2");
}

}  // namespace
}  // namespace vantrek::test
