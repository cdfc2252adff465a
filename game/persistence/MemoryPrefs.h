#pragma once

#include <map>
#include <string>
#include <variant>

#include "game/persistence/PrefsBackend.h"

namespace vantrek {

// Preference entries held in memory only. An entry keeps the type it was written with: reading a text
// entry as an integer gives the default, as the platform's store does.
class MemoryPrefs : public PrefsBackend {
  public:
    bool HasKey(const std::string& key) const override { return entries.contains(key); }
    void DeleteKey(const std::string& key) override { entries.erase(key); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetString(const std::string& key, const std::string& value) override { entries[key] = value; }
    void SetInt(const std::string& key, int value) override { entries[key] = value; }
    void Save() override { ++saveCount; }

    int saveCount = 0;

  private:
    std::map<std::string, std::variant<std::string, int>> entries;
};

}  // namespace vantrek
