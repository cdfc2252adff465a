#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "server/score/CommitQueue.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek::score {
namespace {

// Keeps the transactions it was given; a post from the device "bad" makes its transaction fail.
class RecordingStore : public ScoreStore {
  public:
    void Apply(std::span<const ScorePost> posts) override {
        std::lock_guard lock(mutex);
        for (const ScorePost& post : posts) {
            if (post.idUser == "bad") throw StoreError("refused");
        }
        transactions.emplace_back(posts.begin(), posts.end());
        // A disk flush takes time; posts arriving meanwhile must wait for the next transaction together.
        bool slow = posts.size() == 1 && posts.front().idUser == "slow";
        if (slow) writingSlowly = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(slow ? 500 : 2));
    }
    std::optional<PlayerRecord> Find(const std::string&, const std::string&) override { return {}; }
    std::vector<std::string> Offers(const std::string&) override { return {}; }
    void SeedOffers(const std::string&, const std::vector<std::string>&) override {}
    void Ping() override {}
    std::vector<ListRow> ReadList(const char*, const queries::Arguments&) override { return {}; }

    std::mutex mutex;
    std::vector<std::vector<ScorePost>> transactions;
    std::atomic<bool> writingSlowly{false};
};

ScorePost From(const std::string& idUser) {
    ScorePost post;
    post.idUser = idUser;
    return post;
}

TEST(CommitQueue, PostsArrivingTogetherShareTransactionsAndEachLearnsItWasCommitted) {
    RecordingStore store;
    std::atomic<int> committed{0};
    {
        CommitQueue queue(store, std::chrono::milliseconds(2));
        std::vector<std::thread> senders;
        for (int t = 0; t < 8; ++t) {
            senders.emplace_back([&, t] {
                for (int i = 0; i < 50; ++i) {
                    std::promise<bool> done;
                    queue.Submit(From(std::to_string(t) + "-" + std::to_string(i)),
                                 [&](bool ok) { done.set_value(ok); });
                    if (done.get_future().get()) committed++;
                }
            });
        }
        for (std::thread& sender : senders)
            sender.join();
    }
    EXPECT_EQ(committed, 400);
    size_t written = 0;
    for (const auto& transaction : store.transactions)
        written += transaction.size();
    EXPECT_EQ(written, 400u);
    // Eight senders waiting on their answers: far fewer transactions than posts.
    EXPECT_LT(store.transactions.size(), 200u);
}

// A post that queued up behind a long transaction has already waited longer than its window: it goes as
// soon as that transaction is done instead of waiting a window more.
TEST(CommitQueue, APostThatWaitedBehindATransactionGoesRightAfterIt) {
    using Clock = std::chrono::steady_clock;
    RecordingStore store;
    CommitQueue queue(store, std::chrono::milliseconds(300));
    Clock::time_point slowDone;
    std::promise<Clock::time_point> nextDone;
    queue.Submit(From("slow"), [&](bool) { slowDone = Clock::now(); });
    while (!store.writingSlowly)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    queue.Submit(From("next"), [&](bool) { nextDone.set_value(Clock::now()); });
    // Answered while the queue still runs: stopping would end any wait at once.
    Clock::time_point next = nextDone.get_future().get();
    EXPECT_EQ(store.transactions.size(), 2u);
    // A window more would put it 300 ms after the slow one.
    EXPECT_LT(next - slowDone, std::chrono::milliseconds(150));
}

TEST(CommitQueue, AFailingPostFailsAloneAndItsCompanionsAreStillCommitted) {
    test::ExpectLoggedError groupFailed("a transaction of 3 posts failed");
    test::ExpectLoggedError postFailed("a post failed: refused");
    RecordingStore store;
    std::vector<std::pair<std::string, bool>> answers;
    std::mutex mutex;
    {
        // A long window puts all three into one transaction first.
        CommitQueue queue(store, std::chrono::milliseconds(200));
        for (const char* id : {"good1", "bad", "good2"}) {
            queue.Submit(From(id), [&, id = std::string(id)](bool ok) {
                std::lock_guard lock(mutex);
                answers.emplace_back(id, ok);
            });
        }
    }
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers,
              (std::vector<std::pair<std::string, bool>>{{"bad", false}, {"good1", true}, {"good2", true}}));
}

TEST(CommitQueue, StoppingWritesWhatWaitsAndRefusesWhatComesAfterWithAnyNumberOfWriters) {
    for (int writers : {1, 4}) {
        RecordingStore store;
        CommitQueue queue(store, std::chrono::milliseconds(500), writers);
        bool first = false, late = true;
        queue.Submit(From("a"), [&](bool ok) { first = ok; });
        queue.Stop();  // returns only once every writer has ended
        queue.Submit(From("b"), [&](bool ok) { late = ok; });
        EXPECT_TRUE(first) << writers;
        EXPECT_FALSE(late) << writers;
        EXPECT_EQ(store.transactions.size(), 1u) << writers;
    }
}

}  // namespace
}  // namespace vantrek::score
