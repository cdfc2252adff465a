/*
 * Keeps text and integer entries in one map in memory and carries edits to an SQLite file through
 * a second map of pending changes. The constructor loads the file, reads are answered from memory,
 * and edits go into both maps until Write hands the pending ones over in one transaction. A failed
 * write keeps them pending, so a later call tries again. Damage leads to RecoverFrom, which moves
 * the file aside and fills a new one from memory; other trouble at the start leads to
 * ReadWithoutWriting, which loads what it can.
 */
#include "engine/storage/PreferenceStore.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vantrek {

namespace {

// "prefs.sqlite.damaged-20260101T120000", with a counter when that name is taken already.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    std::filesystem::path base = file.string() + ".damaged-" + stamp;
    std::filesystem::path candidate = base;
    std::error_code error;
    // The counter goes on the base name: if the stamped name is taken, "-1" is tried, then "-2",
    // not "-1-2".
    for (int n = 1; std::filesystem::exists(candidate, error); ++n) {
        candidate = base.string() + "-" + std::to_string(n);
    }
    return candidate;
}

// A missing or unreadable file counts as empty, so an absent journal does not rule out the
// snapshot.
bool HoldsBytes(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size > 0;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& dataDirectory)
    : filePath(dataDirectory / fileName) {
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    if (error) Log::Error("Preference store: cannot create ", dataDirectory, ": ", error.message());
    Open();
}

PreferenceStore::~PreferenceStore() {
    Save();
}

PreferenceStore* PreferenceStore::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<PreferenceStore>() : nullptr;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return entries.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // A key that is not in memory leaves no pending change; a known one is queued as nullopt,
    // which becomes a DELETE in the file.
    if (entries.erase(key) > 0) changes[key] = std::nullopt;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const int* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Change(key, value);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Change(key, value);
}

std::optional<PreferenceValue> PreferenceStore::ReadRaw(const std::string& key) const {
    auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

bool PreferenceStore::Write(std::chrono::milliseconds wait) {
    if (changes.empty()) return true;
    if (sessionOnly) return false;
    try {
        // After trouble at the start this opens the file again but does not reload it: memory
        // already holds the newer state, and just the pending keys are written over the stored
        // ones.
        if (!file) file = std::make_unique<PreferenceFile>(filePath, PreferenceAccess::readWrite, wait);
        file->Write(changes, wait);
    } catch (const PreferenceFileError& error) {
        if (!error.damaged) {
            ReportTrouble(error.what());
            return false;
        }
        RecoverFrom(error.what());
        // Recovery empties the pending changes when the new file has taken them, so what is left
        // tells whether it worked.
        return changes.empty();
    }
    changes.clear();
    if (!trouble.empty()) Log::Info("Preference store: writing to ", filePath, " works again");
    trouble.clear();
    return true;
}

void PreferenceStore::Change(const std::string& key, PreferenceValue value) {
    entries[key] = value;
    changes[key] = std::move(value);
}

void PreferenceStore::Open() {
    try {
        file = std::make_unique<PreferenceFile>(filePath, PreferenceAccess::readWrite, lockWait);
        entries = file->ReadAll();
        return;
    } catch (const PreferenceFileError& error) {
        file.reset();
        if (error.damaged) return RecoverFrom(error.what());
        ReadWithoutWriting(error.what());
    }
}

// The file is kept exactly as it is; the session starts from what it holds if any reader gets at it.
void PreferenceStore::ReadWithoutWriting(const std::string& why) {
    std::error_code error;
    // Nothing saved yet, so nothing to lose: the file is made once the directory takes it.
    if (!std::filesystem::exists(filePath, error)) return ReportTrouble(why);
    // A snapshot ignores journals, so with changes still in one it could show old or half-written
    // entries; it is then skipped and the session stays in memory.
    const bool journalHoldsChanges =
        HoldsBytes(filePath.string() + "-wal") || HoldsBytes(filePath.string() + "-journal");
    for (PreferenceAccess access : {PreferenceAccess::readOnly, PreferenceAccess::snapshot}) {
        if (access == PreferenceAccess::snapshot && journalHoldsChanges) continue;
        try {
            entries = PreferenceFile(filePath, access).ReadAll();
            return ReportTrouble(why);
        } catch (const PreferenceFileError& readError) {
            if (readError.damaged) return RecoverFrom(readError.what());
        }
    }
    KeepInMemory(why);
}

void PreferenceStore::RecoverFrom(const std::string& why) {
    // Closed first, so the old connection lets go of the file before it is renamed and a new one
    // is made under its name.
    file.reset();
    // A second damaged file in one session says the fault lies below the file; setting aside yet another
    // would only pile up copies.
    if (setAsideOnce || !SetAside(why)) return KeepInMemory(why);
    setAsideOnce = true;
    // The memory holds every entry, so the new file gets all of them, not only this frame's changes.
    changes.clear();
    // Pending deletions need no carrying over, since the new file has no rows to delete. When the
    // damage is found at the start, memory is still empty and the new file starts empty too.
    for (const auto& [key, value] : entries)
        changes[key] = value;
    try {
        file = std::make_unique<PreferenceFile>(filePath);
        file->Write(changes);
        changes.clear();
    } catch (const PreferenceFileError& error) {
        // The full set stays pending, so a later Write can still fill the new file.
        file.reset();
        ReportTrouble(error.what());
    }
}

bool PreferenceStore::SetAside(const std::string& why) {
    std::filesystem::path aside = AsideName(filePath);
    // The journal files move under the same new name, so SQLite can still pair them with the old
    // database and does not take them for the new one's.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = filePath.string() + suffix;
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, aside.string() + suffix, error);
        if (error) {
            Log::Error("Preference store: ", filePath, " is damaged (", why,
                       ") and cannot be moved aside: ", error.message());
            return false;
        }
    }
    Log::Error("Preference store: ", filePath, " is damaged (", why, "); moved aside to ", aside,
               " and a new store started");
    return true;
}

void PreferenceStore::KeepInMemory(const std::string& why) {
    sessionOnly = true;
    Log::Error("Preference store: ", filePath, " cannot be used (", why,
               "); it is left as it is and this session's preferences are kept in memory only");
}

void PreferenceStore::ReportTrouble(const std::string& cause) {
    // Once per cause: the same trouble would otherwise be logged at every frame end until it clears.
    if (cause == trouble) return;
    trouble = cause;
    Log::Error("Preference store: cannot write to ", filePath, " (", cause,
               "); the preferences are kept in memory and written once it takes them again");
}

}  // namespace vantrek
