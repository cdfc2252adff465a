#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vantrek {

// Raised for any SQLite failure; `damaged` tells a broken file apart from a passing trouble such as a full
// disk or a lock held by another process.
class PreferenceFileError : public std::runtime_error {
  public:
    PreferenceFileError(const std::string& what, bool isDamaged)
        : std::runtime_error(what), damaged(isDamaged) {}

    bool damaged;
};

// A change to write: a value, or nullopt for a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// The SQLite file behind the preference store: one table of key and value, in WAL mode, so that a process
// killed in the middle of a commit leaves the previous commit intact.
class PreferenceFile {
  public:
    // Opens or creates the file and checks it; throws PreferenceFileError when it cannot be used.
    // ":memory:" gives a store that lives only as long as the process.
    explicit PreferenceFile(const std::filesystem::path& path);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    std::map<std::string, PreferenceValue> ReadAll();

    // Writes every change in one transaction: all of them reach the file or none does.
    void Write(const PreferenceChanges& changes);

  private:
    void Open(const std::filesystem::path& path);
    void Check();
    void Close();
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
