#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/score/ScoreStore.h"

namespace vantrek::score {

// Group commit without a fixed wait: a writer that is free takes every post waiting at that moment into
// one transaction, so posts share a transaction only when they arrived while the writer was busy. For a
// store that syncs apart (SQLite) commits are pipelined: a transaction's disk flush runs on a syncing
// thread while the writer already commits the next batch, and each flush covers every transaction
// committed before it began; two flushes may run at once, so a commit never waits for the disk to be free
// of the last one. A store that flushes inside its commit (PostgreSQL) gets several writers instead, whose
// flushes the database groups. A post is answered only once its own commit is on the disk.
class CommitQueue {
  public:
    // Called once the post's transaction has ended and, when committed, reached the disk.
    using Done = std::function<void(bool committed)>;

    // `writers` transactions may be written at once (the store's concurrentWriters()).
    explicit CommitQueue(ScoreStore& store, int writers = 1, size_t maxBatch = 2000);
    // Stops after writing every post already submitted.
    ~CommitQueue();
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;

    void Submit(ScorePost post, Done done);
    // Writes and syncs what is waiting and stops the threads; later submissions are refused at once.
    void Stop();

    uint64_t transactions() const;

  private:
    struct Entry {
        ScorePost post;
        Done done;
    };
    void WriteLoop();
    void SyncLoop();
    // Commits the batch; answers the posts that failed, and hands on those committed.
    void Write(std::vector<Entry>& batch);
    void Committed(std::vector<Entry>& batch, const std::vector<bool>& committed);

    ScoreStore& store_;
    size_t maxBatch_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Entry> waiting_;
    bool stopping_ = false;
    uint64_t transactions_ = 0;
    std::vector<std::thread> writers_;

    // Committed, not yet on the disk (stores that sync apart only).
    std::mutex syncMutex_;
    std::condition_variable syncWake_;
    std::vector<Entry> unsynced_;
    bool writersStopped_ = false;
    std::vector<std::thread> syncers_;
};

}  // namespace vantrek::score
