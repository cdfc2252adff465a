#include "server/score/CommitQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"

namespace vantrek::score {

CommitQueue::CommitQueue(ScoreStore& store, std::chrono::microseconds window, int writers, size_t maxBatch)
    : store_(store), window_(window), maxBatch_(maxBatch) {
    for (int i = 0; i < std::max(writers, 1); ++i)
        threads_.emplace_back([this] { Run(); });
}

CommitQueue::~CommitQueue() {
    Stop();
}

void CommitQueue::Submit(ScorePost post, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            waiting_.push_back({std::move(post), std::move(done), std::chrono::steady_clock::now()});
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
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

uint64_t CommitQueue::transactions() const {
    std::lock_guard lock(mutex_);
    return transactions_;
}

void CommitQueue::Run() {
    std::vector<Entry> batch;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;  // stopping, and nothing left to write
            // The oldest post waits out its window for company; a full batch goes at once.
            auto until = waiting_.front().arrived + window_;
            wake_.wait_until(lock, until, [&] { return stopping_ || waiting_.size() >= maxBatch_; });
            // Another writer woken with this one may have taken them all meanwhile: no empty transaction.
            if (waiting_.empty()) continue;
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
    try {
        store_.Apply(posts);
        for (Entry& entry : batch)
            entry.done(true);
        return;
    } catch (const std::exception& error) {
        Log::Error("score: a transaction of ", batch.size(), " posts failed: ", error.what());
    }
    if (batch.size() == 1) {
        batch.front().done(false);
        return;
    }
    // One post must not sink the others it happened to share a transaction with: each alone again.
    for (size_t i = 0; i < batch.size(); ++i) {
        bool committed = true;
        try {
            store_.Apply(std::span<const ScorePost>(&posts[i], 1));
        } catch (const std::exception& error) {
            Log::Error("score: a post failed: ", error.what());
            committed = false;
        }
        batch[i].done(committed);
    }
}

}  // namespace vantrek::score
