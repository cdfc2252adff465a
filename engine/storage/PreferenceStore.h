#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceValue.h"

namespace vantrek {

// The game's key-value store of text and integer entries. Reads and writes work on memory; the changes of a
// frame reach the file together in one transaction when the frame ends (Commit), at every explicit Save and
// at shutdown, so a crash costs at most the frame it happened in. Only a file that SQLite calls damaged is
// set aside for a fresh one. Any other trouble (a lock held by another process, a full disk, a read-only
// directory) leaves the file as it is: the store reads what it can, keeps the session's changes in memory
// and writes them once the file takes them again.
class PreferenceStore : public EngineSystem {
  public:
    static constexpr const char* fileName = "prefs.sqlite";
    // How long the start and an explicit Save wait for a lock that another process holds on the file.
    static constexpr std::chrono::milliseconds lockWait{250};

    // Keeps its file in `dataDirectory`, which is created when missing.
    explicit PreferenceStore(const std::filesystem::path& dataDirectory);
    // Whatever is still uncommitted is written on the way out.
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);

    // Every entry as it stands in memory, with its type (a recording keeps them as its start).
    const std::map<std::string, PreferenceValue>& AllEntries() const { return entries; }

    // The entry as it is stored, with its type; nullopt when there is none.
    std::optional<PreferenceValue> ReadRaw(const std::string& key) const;

    // Writes the changes made since the last commit now, waiting briefly for another process's lock; true
    // when every change is in the file.
    bool Save() { return Write(lockWait); }
    // Writes the changes made since the last commit if the file takes them at once. It runs at every frame
    // end, so it never waits for a lock: what cannot be written now stays for the next try.
    void Commit() { Write({}); }

    void OnFrameEnd() override { Commit(); }
    void OnShutdown() override { Save(); }

    // The store of the running world, or null.
    static PreferenceStore* Current();

    bool HasUncommittedChanges() const { return !changes.empty(); }

  private:
    bool Write(std::chrono::milliseconds wait);
    void Open();
    void ReadWithoutWriting(const std::string& why);
    void RecoverFrom(const std::string& why);
    bool SetAside(const std::string& why);
    void KeepInMemory(const std::string& why);
    void ReportTrouble(const std::string& cause);
    void Change(const std::string& key, PreferenceValue value);

    std::filesystem::path filePath;
    // Null while the file cannot be opened for writing; every write tries to open it again.
    std::unique_ptr<PreferenceFile> file;
    std::map<std::string, PreferenceValue> entries;
    PreferenceChanges changes;
    // Set when the file holds entries this session could not read (writing to it would put values that
    // started from defaults over the saved ones), or is damaged and cannot be moved aside: the session's
    // changes then stay in memory and the file is never written.
    bool sessionOnly = false;
    bool setAsideOnce = false;
    // The cause of the failing writes, as last logged; empty while writing works.
    std::string trouble;
};

}  // namespace vantrek
