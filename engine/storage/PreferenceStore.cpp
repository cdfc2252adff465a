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
    for (int n = 1; std::filesystem::exists(candidate, error); ++n) {
        candidate = base.string() + "-" + std::to_string(n);
    }
    return candidate;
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
    Commit();
}

PreferenceStore* PreferenceStore::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<PreferenceStore>() : nullptr;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return entries.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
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

void PreferenceStore::Commit() {
    if (changes.empty()) return;
    try {
        file->Write(changes);
        changes.clear();
        if (commitFailing) Log::Info("Preference store: writing works again");
        commitFailing = false;
    } catch (const PreferenceFileError& error) {
        if (error.damaged) {
            RecoverFrom(error.what());
        } else if (!commitFailing) {
            // Once is enough: the same trouble would otherwise be logged every frame until it clears.
            Log::Error("Preference store: ", changes.size(),
                       " changes not written yet, trying again: ", error.what());
            commitFailing = true;
        }
    }
}

void PreferenceStore::Change(const std::string& key, PreferenceValue value) {
    entries[key] = value;
    changes[key] = std::move(value);
}

void PreferenceStore::Open() {
    try {
        file = std::make_unique<PreferenceFile>(filePath);
        entries = file->ReadAll();
        return;
    } catch (const PreferenceFileError& error) {
        file.reset();
        SetAside(error.what());
    }
    OpenFresh();
}

void PreferenceStore::OpenFresh() {
    try {
        file = std::make_unique<PreferenceFile>(filePath);
    } catch (const PreferenceFileError& error) {
        Log::Error("Preference store: cannot start a new file at ", filePath, " (", error.what(),
                   "); preferences are kept for this session only");
        file = std::make_unique<PreferenceFile>(":memory:");
    }
}

void PreferenceStore::RecoverFrom(const std::string& why) {
    file.reset();
    SetAside(why);
    OpenFresh();
    // The memory holds every entry, so the new file gets all of them, not only this frame's changes.
    changes.clear();
    for (const auto& [key, value] : entries)
        changes[key] = value;
    try {
        file->Write(changes);
        changes.clear();
    } catch (const PreferenceFileError& error) {
        Log::Error("Preference store: the new file cannot be written either, trying again: ", error.what());
        commitFailing = true;
    }
}

void PreferenceStore::SetAside(const std::string& why) {
    std::filesystem::path aside = AsideName(filePath);
    Log::Error("Preference store: ", filePath, " is damaged or cannot be opened (", why, "); moved aside to ",
               aside, " and a new store started");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = filePath.string() + suffix;
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, aside.string() + suffix, error);
        if (error) Log::Error("Preference store: cannot move ", from, " aside: ", error.message());
    }
}

}  // namespace vantrek
