// What the server answered "Done" is in the database whatever happens to the process afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "server/score/SqliteScoreStore.h"
#include "tests/server/score/ScoreBackends.h"
#include "tests/server/score/ScoreServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {
namespace {

class ScoreDurability : public testing::TestWithParam<std::string> {
  protected:
    TempDirectory folder;
    std::string database = FreshScoreDatabase(GetParam(), folder.path());
    // The senders are one address; a limit would only slow the stream down.
    std::vector<std::string> unlimited{"--rate-address", "0", "--rate-device", "0", "--access-log", "off"};
};

// Posts from several connections; each remembers the highest score of its device that was answered "Done".
struct PostStream {
    std::mutex mutex;
    std::map<std::string, int64_t> done;
    std::atomic<bool> stop{false};
    std::atomic<int> answered{0};

    void Run(int port, int sender) {
        try {
            ScoreClient client(port);
            for (int i = 1; !stop; ++i) {
                std::string id = "s" + std::to_string(sender) + "-" + std::to_string(i % 50);
                HttpReply reply = client.Post(kPostPath, GamePost{.idUser = id, .score = i, .win = 1}.Body());
                if (reply.body == "Done") {
                    std::lock_guard lock(mutex);
                    done[id] = std::max<int64_t>(done[id], i);
                    answered++;
                }
            }
        } catch (const std::exception&) {
            // The server was killed under the stream: the connection fails, which is the point.
        }
    }
};

TEST_P(ScoreDurability, EveryPostAnsweredDoneSurvivesASigkill) {
    auto server = std::make_unique<ScoreServerProcess>(folder.path(), database, unlimited);
    PostStream stream;
    std::vector<std::thread> senders;
    for (int s = 0; s < 6; ++s)
        senders.emplace_back([&, s] { stream.Run(server->port(), s); });
    while (stream.answered < 600)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server->Kill();
    stream.stop = true;
    for (std::thread& sender : senders)
        sender.join();

    // The restarted server opens the same database and reads every one of them back.
    server = std::make_unique<ScoreServerProcess>(folder.path(), database, unlimited);
    ScoreClient client(server->port());
    EXPECT_EQ(client.Get("/health").status, 200);
    std::unique_ptr<score::ScoreStore> store = score::OpenScoreStore(database);
    ASSERT_FALSE(stream.done.empty());
    for (const auto& [id, best] : stream.done) {
        std::optional<score::PlayerRecord> record = store->Find("useVantrek", id);
        ASSERT_TRUE(record) << id << " was answered Done and is gone";
        EXPECT_GE(record->score, best) << id;
    }
}

TEST_P(ScoreDurability, SigtermAnswersThePostsInFlightAndExitsCleanly) {
    auto server = std::make_unique<ScoreServerProcess>(folder.path(), database, unlimited);
    PostStream stream;
    std::vector<std::thread> senders;
    for (int s = 0; s < 4; ++s)
        senders.emplace_back([&, s] { stream.Run(server->port(), s); });
    while (stream.answered < 200)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(server->Terminate(), 0) << server->ErrorLog();
    stream.stop = true;
    for (std::thread& sender : senders)
        sender.join();

    std::unique_ptr<score::ScoreStore> store = score::OpenScoreStore(database);
    for (const auto& [id, best] : stream.done) {
        std::optional<score::PlayerRecord> record = store->Find("useVantrek", id);
        ASSERT_TRUE(record) << id;
        EXPECT_GE(record->score, best) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ScoreDurability, testing::ValuesIn(ScoreBackends()), BackendName);

}  // namespace
}  // namespace vantrek::test
