#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vantrek {

// Raised for any SQLite failure. `damaged` is set only when SQLite says the file is not a database or is
// corrupt (or it fails its check): every other failure (a lock held by another process, a full disk, a
// read-only directory, a file that cannot be opened) passes, and the file must be left as it is.
class PreferenceFileError : public std::runtime_error {
  public:
    PreferenceFileError(const std::string& what, bool isDamaged)
        : std::runtime_error(what), damaged(isDamaged) {}

    bool damaged;
};

// A change to write: a value, or nullopt for a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// How the file is opened. `readOnly` and `snapshot` only read, for when writing is refused: a snapshot reads
// the file as it lies on disk, without the shared index SQLite keeps beside a WAL file, which a read-only
// directory or a full disk cannot hold. It is only sound while no journal beside the file holds changes.
enum class PreferenceAccess { readWrite, readOnly, snapshot };

// The SQLite file behind the preference store: one table of key and value, in WAL mode, so that a process
// killed in the middle of a commit leaves the previous commit intact.
class PreferenceFile {
  public:
    // Opens (for writing: creates when missing) and checks the file; throws PreferenceFileError when it
    // cannot be used. A lock held by another process is waited for up to `lockWait`.
    explicit PreferenceFile(const std::filesystem::path& path,
                            PreferenceAccess access = PreferenceAccess::readWrite,
                            std::chrono::milliseconds lockWait = {});
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    std::map<std::string, PreferenceValue> ReadAll();

    // Writes every change in one transaction: all of them reach the file or none does. A lock held by
    // another process is waited for up to `lockWait`; zero fails at once.
    void Write(const PreferenceChanges& changes, std::chrono::milliseconds lockWait = {});

  private:
    void Open(const std::filesystem::path& path, PreferenceAccess access);
    void PrepareForWriting();
    void Check();
    bool HasEntriesTable();
    void Close();
    void WaitForLocks(std::chrono::milliseconds lockWait);
    void Execute(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    void Step(sqlite3_stmt* statement, int expected);
    void WriteOne(const std::string& key, const std::optional<PreferenceValue>& value);
    [[noreturn]] void Fail(const std::string& doing, int code);

    sqlite3* database = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

}  // namespace vantrek
