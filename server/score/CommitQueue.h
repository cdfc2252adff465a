#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/score/ScoreStore.h"

namespace vantrek::score {

// Group commit: posts are written by writing threads (one for SQLite), and the posts that arrive within a
// short window of the oldest waiting one (or while the previous transaction is being synchronised) share
// one transaction, so each post does not pay for its own disk flush. A post never waits more than the
// window for company: those that queued up behind a transaction go as soon as it is done. Each post learns
// whether it was committed only after the commit.
class CommitQueue {
  public:
    // Called on the writing thread once the post's transaction has ended: true when it is committed.
    using Done = std::function<void(bool committed)>;

    // `writers` transactions may be written at once (the store's concurrentWriters()).
    CommitQueue(ScoreStore& store, std::chrono::microseconds window, int writers = 1, size_t maxBatch = 2000);
    // Stops after writing every post already submitted.
    ~CommitQueue();
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;

    void Submit(ScorePost post, Done done);
    // Writes what is waiting and stops the thread; later submissions are refused at once.
    void Stop();

    uint64_t transactions() const;

  private:
    struct Entry {
        ScorePost post;
        Done done;
        std::chrono::steady_clock::time_point arrived;
    };
    void Run();
    void Write(std::vector<Entry>& batch);

    ScoreStore& store_;
    std::chrono::microseconds window_;
    size_t maxBatch_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Entry> waiting_;
    bool stopping_ = false;
    uint64_t transactions_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace vantrek::score
