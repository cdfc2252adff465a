#pragma once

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
// at shutdown, so a crash costs at most the frame it happened in. A file that cannot be opened or is damaged
// is set aside and the game carries on with a fresh store.
class PreferenceStore : public EngineSystem {
  public:
    static constexpr const char* fileName = "prefs.sqlite";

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

    // The entry as it is stored, with its type; nullopt when there is none.
    std::optional<PreferenceValue> ReadRaw(const std::string& key) const;

    // Writes the changes made since the last commit now.
    void Save() { Commit(); }
    // Writes the changes made since the last commit, if any; called at every frame end and at shutdown.
    void Commit();

    void OnFrameEnd() override { Commit(); }
    void OnShutdown() override { Commit(); }

    // The store of the running world, or null.
    static PreferenceStore* Current();

    bool HasUncommittedChanges() const { return !changes.empty(); }

  private:
    void Open();
    void OpenFresh();
    void SetAside(const std::string& why);
    void RecoverFrom(const std::string& why);
    void Change(const std::string& key, PreferenceValue value);

    std::filesystem::path filePath;
    std::unique_ptr<PreferenceFile> file;
    std::map<std::string, PreferenceValue> entries;
    PreferenceChanges changes;
    bool commitFailing = false;
};

}  // namespace vantrek
