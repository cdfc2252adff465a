#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace vantrek {

void Prefs::Bind(PreferenceStore* store) {
    current = store;
}

bool Prefs::HasKey(const std::string& key) {
    return current && current->HasKey(key);
}

void Prefs::DeleteKey(const std::string& key) {
    if (PreferenceStore* store = Writable(key)) store->DeleteKey(key);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return current ? current->GetString(key, defaultValue) : defaultValue;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return current ? current->GetInt(key, defaultValue) : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    if (PreferenceStore* store = Writable(key)) store->SetString(key, value);
}

void Prefs::SetInt(const std::string& key, int value) {
    if (PreferenceStore* store = Writable(key)) store->SetInt(key, value);
}

void Prefs::Save() {
    if (current) current->Save();
}

PreferenceStore* Prefs::Writable(const std::string& key) {
    if (!current) Log::Warning("Prefs: no preference store, \"", key, "\" is not kept");
    return current;
}

}  // namespace vantrek
