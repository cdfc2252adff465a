#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "server/score/CommitQueue.h"
#include "tests/support/LoggedErrors.h"

namespace vantrek::score {
namespace {

// Keeps the transactions it was given; a post from the device "bad" makes its transaction fail. With
// `apart`, its commits reach the disk only in SyncCommitted, which waits while `holdSync` is set and
// covers the transactions that had returned when it began.
class RecordingStore : public ScoreStore {
  public:
    explicit RecordingStore(bool apart = false) : apart_(apart) {}
    void Apply(std::span<const ScorePost> posts) override {
        for (const ScorePost& post : posts) {
            if (post.idUser == "bad") throw StoreError("refused");
        }
        // A transaction takes time; posts arriving meanwhile must wait for the next one together.
        bool slow = posts.size() == 1 && posts.front().idUser == "slow";
        if (slow) writingSlowly = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(slow ? 500 : 2));
        std::lock_guard lock(mutex);
        transactions.emplace_back(posts.begin(), posts.end());
    }
    std::optional<PlayerRecord> Find(const std::string&, const std::string&) override { return {}; }
    std::vector<std::string> Offers(const std::string&) override { return {}; }
    void SeedOffers(const std::string&, const std::vector<std::string>&) override {}
    void Ping() override {}
    std::vector<ListRow> ReadList(const char*, const queries::Arguments&) override { return {}; }
    bool syncsApart() const override { return apart_; }
    void SyncCommitted() override {
        size_t covers = transactionCount();
        syncing = true;
        while (holdSync)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (failSync) throw StoreError("disk gone");
        syncsDone++;
        size_t before = onDisk;
        while (before < covers && !onDisk.compare_exchange_weak(before, covers)) {
        }
    }

    size_t transactionCount() {
        std::lock_guard lock(mutex);
        return transactions.size();
    }

    std::mutex mutex;
    std::vector<std::vector<ScorePost>> transactions;
    std::atomic<bool> writingSlowly{false};
    std::atomic<bool> syncing{false}, holdSync{false}, failSync{false};
    std::atomic<int> syncsDone{0};
    std::atomic<size_t> onDisk{0};  // how many of the first transactions a finished flush covered

  private:
    bool apart_;
};

// Waits for `reached` to hold, up to a few seconds on a loaded machine.
template <typename Condition>
bool Eventually(Condition reached) {
    for (int i = 0; i < 5000 && !reached(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return reached();
}

ScorePost From(const std::string& idUser) {
    ScorePost post;
    post.idUser = idUser;
    return post;
}

TEST(CommitQueue, PostsArrivingTogetherShareTransactionsAndEachLearnsItWasCommitted) {
    for (bool apart : {false, true}) {
        RecordingStore store(apart);
        std::atomic<int> committed{0};
        {
            CommitQueue queue(store);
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
        EXPECT_EQ(committed, 400) << apart;
        size_t written = 0;
        for (const auto& transaction : store.transactions)
            written += transaction.size();
        EXPECT_EQ(written, 400u) << apart;
        // Eight senders waiting on their answers while each transaction takes its time: far fewer
        // transactions than posts.
        EXPECT_LT(store.transactions.size(), 200u) << apart;
    }
}

// The disk is the bottleneck: a post that comes while the last transaction is being flushed is committed
// at once, and flushed without waiting for the disk to be free. Neither is answered before its own flush.
TEST(CommitQueue, TheNextTransactionIsWrittenWhileTheLastOneIsFlushedAndEachIsAnsweredAfterItsOwnFlush) {
    RecordingStore store(true);
    store.holdSync = true;
    std::atomic<int> aAnswered{-1}, bAnswered{-1};  // how many transactions were on the disk at each answer
    CommitQueue queue(store);
    queue.Submit(From("a"), [&](bool ok) { aAnswered = ok ? static_cast<int>(store.onDisk.load()) : -2; });
    ASSERT_TRUE(Eventually([&] { return store.syncing.load(); }));
    queue.Submit(From("b"), [&](bool ok) { bAnswered = ok ? static_cast<int>(store.onDisk.load()) : -2; });
    EXPECT_TRUE(Eventually([&] { return store.transactionCount() == 2; }));
    EXPECT_EQ(aAnswered, -1);
    EXPECT_EQ(bAnswered, -1);
    store.holdSync = false;
    ASSERT_TRUE(Eventually([&] { return aAnswered != -1 && bAnswered != -1; }));
    EXPECT_GE(aAnswered, 1);
    // Committed while the first flush ran, which did not cover it: only a flush that began after it did.
    EXPECT_EQ(bAnswered, 2);
}

TEST(CommitQueue, PostsWhoseFlushFailedAreNotCommitted) {
    test::ExpectLoggedError failed("committed posts did not reach the disk: disk gone");
    RecordingStore store(true);
    store.failSync = true;
    std::promise<bool> done;
    CommitQueue queue(store);
    queue.Submit(From("a"), [&](bool ok) { done.set_value(ok); });
    EXPECT_FALSE(done.get_future().get());
}

TEST(CommitQueue, AFailingPostFailsAloneAndItsCompanionsAreStillCommitted) {
    test::ExpectLoggedError groupFailed("a transaction of 3 posts failed");
    test::ExpectLoggedError postFailed("a post failed: refused");
    RecordingStore store;
    std::vector<std::pair<std::string, bool>> answers;
    std::mutex mutex;
    {
        CommitQueue queue(store);
        // The three queue up behind a long transaction and go together after it.
        queue.Submit(From("slow"), [](bool) {});
        ASSERT_TRUE(Eventually([&] { return store.writingSlowly.load(); }));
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

TEST(CommitQueue, StoppingWritesAndFlushesWhatWaitsAndRefusesWhatComesAfter) {
    for (auto [writers, apart] : {std::pair{1, false}, {4, false}, {1, true}}) {
        RecordingStore store(apart);
        store.holdSync = apart;
        CommitQueue queue(store, writers);
        std::atomic<bool> first = false, late = true;
        queue.Submit(From("a"), [&](bool ok) { first = ok; });
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            store.holdSync = false;
        });
        queue.Stop();  // returns only once every writer and the flush have ended
        queue.Submit(From("b"), [&](bool ok) { late = ok; });
        release.join();
        EXPECT_TRUE(first) << writers << apart;
        EXPECT_FALSE(late) << writers << apart;
        EXPECT_EQ(store.transactions.size(), 1u) << writers << apart;
        EXPECT_EQ(store.syncsDone, apart ? 1 : 0) << writers << apart;
    }
}

}  // namespace
}  // namespace vantrek::score
