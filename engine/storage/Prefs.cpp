/*
 * Forwards static calls to the preference store of the current world, which is looked up afresh on
 * each call, so no pointer is held when the world changes or goes away.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace vantrek {

namespace {

// Shared by the calls that change entries: without a store it warns with the key and returns null,
// which makes the caller drop the change. Reads skip it and fall back without a warning.
PreferenceStore* Writable(const std::string& key) {
    PreferenceStore* store = PreferenceStore::Current();
    if (!store) Log::Warning("Prefs: no preference store, \"", key, "\" is not kept");
    return store;
}

}  // namespace

bool Prefs::HasKey(const std::string& key) {
    PreferenceStore* store = PreferenceStore::Current();
    return store && store->HasKey(key);
}

void Prefs::DeleteKey(const std::string& key) {
    if (PreferenceStore* store = Writable(key)) store->DeleteKey(key);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    PreferenceStore* store = PreferenceStore::Current();
    return store ? store->GetString(key, defaultValue) : defaultValue;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    PreferenceStore* store = PreferenceStore::Current();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    if (PreferenceStore* store = Writable(key)) store->SetString(key, value);
}

void Prefs::SetInt(const std::string& key, int value) {
    if (PreferenceStore* store = Writable(key)) store->SetInt(key, value);
}

bool Prefs::Save() {
    PreferenceStore* store = PreferenceStore::Current();
    return store && store->Save();
}

}  // namespace vantrek
