#include "server/score/CommitQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"

namespace vantrek::score {

namespace {

// A flush that begins while another is running need not wait for it: the kernel sends both to the disk
// together, so two at once take in the posts committed meanwhile without waiting for the disk to be free.
constexpr int kFlushesAtOnce = 2;

}  // namespace

CommitQueue::CommitQueue(ScoreStore& store, int writers, size_t maxBatch)
    : store_(store), maxBatch_(maxBatch) {
    for (int i = 0; i < std::max(writers, 1); ++i)
        writers_.emplace_back([this] { WriteLoop(); });
    for (int i = 0; i < (store_.syncsApart() ? kFlushesAtOnce : 0); ++i)
        syncers_.emplace_back([this] { SyncLoop(); });
}

CommitQueue::~CommitQueue() {
    Stop();
}

void CommitQueue::Submit(ScorePost post, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            waiting_.push_back({std::move(post), std::move(done)});
            wake_.notify_one();
            return;
        }
    }
    done(false);
}

void CommitQueue::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_all();  // every writer, each may be waiting
    }
    for (std::thread& thread : writers_) {
        if (thread.joinable()) thread.join();
    }
    {
        std::lock_guard lock(syncMutex_);
        writersStopped_ = true;
        syncWake_.notify_all();
    }
    for (std::thread& thread : syncers_) {
        if (thread.joinable()) thread.join();
    }
}

uint64_t CommitQueue::transactions() const {
    std::lock_guard lock(mutex_);
    return transactions_;
}

void CommitQueue::WriteLoop() {
    std::vector<Entry> batch;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;  // stopping, and nothing left to write
            size_t take = std::min(waiting_.size(), maxBatch_);
            batch.assign(std::make_move_iterator(waiting_.begin()),
                         std::make_move_iterator(waiting_.begin() + static_cast<std::ptrdiff_t>(take)));
            waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(take));
            ++transactions_;
        }
        Write(batch);
        batch.clear();
    }
}

void CommitQueue::Write(std::vector<Entry>& batch) {
    // Rows in one order in every transaction: two written at once never wait for each other in a circle.
    std::sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.post.table, a.post.idUser) < std::tie(b.post.table, b.post.idUser);
    });
    std::vector<ScorePost> posts;
    posts.reserve(batch.size());
    for (Entry& entry : batch)
        posts.push_back(std::move(entry.post));
    std::vector<bool> committed(batch.size(), true);
    try {
        store_.Apply(posts);
        return Committed(batch, committed);
    } catch (const std::exception& error) {
        Log::Error("score: a transaction of ", batch.size(), " posts failed: ", error.what());
    }
    if (batch.size() == 1) {
        committed.front() = false;
        return Committed(batch, committed);
    }
    // One post must not sink the others it happened to share a transaction with: each alone again.
    for (size_t i = 0; i < batch.size(); ++i) {
        try {
            store_.Apply(std::span<const ScorePost>(&posts[i], 1));
        } catch (const std::exception& error) {
            Log::Error("score: a post failed: ", error.what());
            committed[i] = false;
        }
    }
    Committed(batch, committed);
}

void CommitQueue::Committed(std::vector<Entry>& batch, const std::vector<bool>& committed) {
    const bool syncLater = store_.syncsApart();
    for (size_t i = 0; i < batch.size(); ++i) {
        if (!syncLater || !committed[i]) batch[i].done(committed[i]);
    }
    if (!syncLater) return;
    std::lock_guard lock(syncMutex_);
    for (size_t i = 0; i < batch.size(); ++i) {
        if (committed[i]) unsynced_.push_back(std::move(batch[i]));
    }
    syncWake_.notify_one();
}

void CommitQueue::SyncLoop() {
    std::vector<Entry> flushing;
    while (true) {
        {
            std::unique_lock lock(syncMutex_);
            syncWake_.wait(lock, [&] { return writersStopped_ || !unsynced_.empty(); });
            if (unsynced_.empty()) return;  // the writers have stopped, and everything is on the disk
            flushing.swap(unsynced_);
        }
        // Every transaction handed on so far was committed before this flush began: it covers them all.
        bool synced = true;
        try {
            store_.SyncCommitted();
        } catch (const std::exception& error) {
            Log::Error("score: ", flushing.size(), " committed posts did not reach the disk: ", error.what());
            synced = false;
        }
        for (Entry& entry : flushing)
            entry.done(synced);
        flushing.clear();
    }
}

}  // namespace vantrek::score
