#pragma once

#include <string>

namespace vantrek {

// The game's door to the preference store: static calls on the store of the running world. Without one
// (a test world that never added it) reads give their defaults and writes are dropped with a warning.
class Prefs {
  public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    // True when every change reached the file (see PreferenceStore::Save).
    static bool Save();
};

}  // namespace vantrek
