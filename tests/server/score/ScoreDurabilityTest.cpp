// What the server answered "Done" is in the database whatever happens to the process afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "server/score/SqliteScoreStore.h"
#include "tests/server/score/ScoreBackends.h"
#include "tests/support/ScoreServerProcess.h"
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

// Posts from several connections. For each device it remembers the highest score answered "Done" and how
// many of its posts were: each of those won a race.
class PostStream {
  public:
    PostStream(int port, int senders) {
        for (int s = 0; s < senders; ++s)
            senders_.emplace_back([this, port, s] { Send(port, s); });
    }
    ~PostStream() { Stop(); }

    void WaitForAnswers(int count) {
        while (answered_ < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void Stop() {
        stop_ = true;
        for (std::thread& sender : senders_) {
            if (sender.joinable()) sender.join();
        }
    }

    // Every post answered "Done" is in the database: the best score and at least as many wins.
    void ExpectStoredIn(const std::string& database) {
        std::unique_ptr<score::ScoreStore> store = score::OpenScoreStore(database);
        ASSERT_FALSE(done_.empty());
        for (const auto& [id, answer] : done_) {
            std::optional<score::PlayerRecord> record = store->Find("useVantrek", id);
            ASSERT_TRUE(record) << id << " was answered Done and is gone";
            EXPECT_GE(record->score, answer.best) << id;
            EXPECT_GE(record->wins, answer.posts) << id;
        }
    }

  private:
    struct Answered {
        int64_t best = 0;
        int64_t posts = 0;
    };

    void Send(int port, int sender) {
        try {
            ScoreClient client(port);
            for (int i = 1; !stop_; ++i) {
                std::string id = "s" + std::to_string(sender) + "-" + std::to_string(i % 50);
                HttpReply reply = client.Post(kPostPath, GamePost{.idUser = id, .score = i, .win = 1}.Body());
                if (reply.body == "Done") {
                    std::lock_guard lock(mutex_);
                    done_[id].best = std::max<int64_t>(done_[id].best, i);
                    done_[id].posts++;
                    answered_++;
                }
            }
        } catch (const std::exception&) {
            // The server was stopped under the stream: the connection fails, which is the point.
        }
    }

    std::mutex mutex_;
    std::map<std::string, Answered> done_;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::vector<std::thread> senders_;
};

TEST_P(ScoreDurability, EveryPostAnsweredDoneSurvivesASigkill) {
    auto server = std::make_unique<ScoreServerProcess>(folder.path(), database, unlimited);
    PostStream stream(server->port(), 6);
    stream.WaitForAnswers(600);
    server->Kill();
    stream.Stop();

    // The restarted server opens the same database and answers on it.
    server = std::make_unique<ScoreServerProcess>(folder.path(), database, unlimited);
    EXPECT_EQ(ScoreClient(server->port()).Get("/health").status, 200);
    stream.ExpectStoredIn(database);
}

TEST_P(ScoreDurability, SigtermAnswersThePostsInFlightAndExitsCleanly) {
    ScoreServerProcess server(folder.path(), database, unlimited);
    PostStream stream(server.port(), 4);
    stream.WaitForAnswers(200);
    EXPECT_EQ(server.Terminate(), 0) << server.ErrorLog();
    stream.Stop();
    stream.ExpectStoredIn(database);
}

INSTANTIATE_TEST_SUITE_P(Backends, ScoreDurability, testing::ValuesIn(ScoreBackends()), BackendName);

}  // namespace
}  // namespace vantrek::test
