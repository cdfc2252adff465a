/*
 * Sorts the error lines logged during a test into expected and unexpected ones. The listener
 * installs Observe() when a test starts; it credits a line to a living expectation or stores it as
 * unexpected. Missing errors are reported when their expectation is destroyed, unexpected ones
 * when the test ends. Both sides share one Watch and hold its mutex whenever they touch its lists.
 */
#include "tests/support/LoggedErrors.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace vantrek::test {

namespace {

struct Expectation {
    // Identifies the entry by the object's address, which stays valid as a key because
    // expectations cannot be copied or moved.
    const ExpectLoggedError* owner;
    std::string fragment;
    int count = 0;
};

// Shared by the listener and the expectations; the log may be written from other threads.
struct Watch {
    std::mutex mutex;
    std::vector<Expectation> expected;
    std::vector<std::string> unexpected;
};

// Built on first use, which the language makes thread-safe.
Watch& State() {
    static Watch watch;
    return watch;
}

void Observe(LogLevel level, std::string_view line) {
    if (level != LogLevel::error) return;
    Watch& w = State();
    std::lock_guard lock(w.mutex);
    // The innermost expectation that fits takes the line.
    auto it = std::find_if(w.expected.rbegin(), w.expected.rend(), [&](const Expectation& e) {
        // If "file" and later "file missing" are expected, a line with "file missing" counts for
        // the later one alone. An empty fragment fits any line.
        return line.find(e.fragment) != std::string_view::npos;
    });
    if (it != w.expected.rend())
        ++it->count;
    else
        w.unexpected.emplace_back(line);
}

}  // namespace

ExpectLoggedError::ExpectLoggedError(std::string fragment) : fragment_(std::move(fragment)) {
    Watch& w = State();
    std::lock_guard lock(w.mutex);
    w.expected.push_back({this, fragment_});
}

ExpectLoggedError::~ExpectLoggedError() {
    // The count is taken and the entry removed under the lock, but the check runs after its
    // release, so reporting a failure does not block threads that log.
    int seen = 0;
    {
        Watch& w = State();
        std::lock_guard lock(w.mutex);
        auto it = std::find_if(w.expected.begin(), w.expected.end(),
                               [this](const Expectation& e) { return e.owner == this; });
        seen = it->count;
        w.expected.erase(it);
    }
    EXPECT_GT(seen, 0) << "an error containing \"" << fragment_ << "\" was expected and not logged";
}

int ExpectLoggedError::count() const {
    Watch& w = State();
    std::lock_guard lock(w.mutex);
    auto it = std::find_if(w.expected.begin(), w.expected.end(),
                           [this](const Expectation& e) { return e.owner == this; });
    return it->count;
}

void LoggedErrorListener::OnTestStart(const testing::TestInfo&) {
    {
        Watch& w = State();
        std::lock_guard lock(w.mutex);
        // Lines kept from before this test must not count against it.
        w.unexpected.clear();
    }
    Log::SetObserver(Observe);
}

void LoggedErrorListener::OnTestEnd(const testing::TestInfo&) {
    // Errors logged after the test's last line (by threads it left running) are not its own.
    Log::SetObserver({});
    std::vector<std::string> unexpected;
    {
        Watch& w = State();
        std::lock_guard lock(w.mutex);
        // Empties the shared list in one step, so the failures are added without holding the lock.
        unexpected.swap(w.unexpected);
    }
    for (const std::string& line : unexpected)
        ADD_FAILURE() << "error logged that the test did not expect: " << line;
}

}  // namespace vantrek::test
