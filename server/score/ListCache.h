#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace vantrek::score {

// List replies kept until the next commit: lists change only when posts are committed, and most
// requests are list reads. A reply read while a commit happened is never kept as the newer one, because
// it is stored under the generation seen before the read.
class ListCache {
  public:
    // The generation a read starts from; pass it to Put with what that read found.
    uint64_t generation() const { return generation_.load(std::memory_order_acquire); }
    // Every commit makes what was kept old. Called before the post is answered, so a player who was told
    // "Done" never reads a list from before their post.
    void Invalidate() { generation_.fetch_add(1, std::memory_order_acq_rel); }

    std::optional<std::string> Get(const std::string& key) const;
    void Put(const std::string& key, uint64_t readAt, std::string reply);

  private:
    // Countries and limits give many keys; past this the table starts again rather than grow.
    static constexpr size_t kMaxEntries = 2000;
    struct Entry {
        uint64_t generation;
        std::string reply;
    };
    std::atomic<uint64_t> generation_{0};
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace vantrek::score
