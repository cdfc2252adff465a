#pragma once

#include <functional>

#include <sqlite3.h>

namespace vantrek::test {

// SQLite's own file layer with faults a test switches on. While `full` is set the disk has no free space:
// a write that would grow a file fails as SQLite reports a full disk, and a shared-memory region that does
// not exist yet cannot be made, while writes over bytes a file already holds still succeed. Every sleep with
// which SQLite waits for a lock held elsewhere is counted and runs `onSleep`. It is the default file layer
// while it lives, so every connection opened meanwhile goes through it; close them before it goes.
class FaultyDisk {
  public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    bool full = false;
    int sleeps = 0;
    std::function<void()> onSleep;

  private:
    sqlite3_vfs* system = nullptr;
    sqlite3_vfs layer{};
};

}  // namespace vantrek::test
