/*
 * Looks up and stores replies by key, each valid only while its generation is the current one.
 */
#include "server/score/ListCache.h"

namespace vantrek::score {

std::optional<std::string> ListCache::Get(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(key);
    if (found == entries_.end() || found->second.generation != generation()) return std::nullopt;
    return found->second.reply;
}

// A commit just after this check does no harm: the entry keeps readAt, which Get then refuses.
void ListCache::Put(const std::string& key, uint64_t readAt, std::string reply) {
    if (readAt != generation()) return;
    std::lock_guard lock(mutex_);
    if (entries_.size() >= kMaxEntries) entries_.clear();
    entries_[key] = Entry{readAt, std::move(reply)};
}

}  // namespace vantrek::score
