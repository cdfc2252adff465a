#pragma once

#include <string>

namespace vantrek {

class PreferenceStore;

// The game's door to the preference store: static calls on the store the engine has bound. Without a store
// (a test that never made one) reads give their defaults and writes are dropped with a warning.
class Prefs {
  public:
    static void Bind(PreferenceStore* store);
    static PreferenceStore* Current() { return current; }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void Save();

  private:
    static PreferenceStore* Writable(const std::string& key);

    static inline PreferenceStore* current = nullptr;
};

}  // namespace vantrek
