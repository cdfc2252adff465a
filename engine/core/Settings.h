#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace vantrek {

// Operator settings (server addresses, ad units, keys, ...). The table of every setting with its
// default and meaning is content/settings.json; $XDG_CONFIG_HOME/vantrek/settings.json and
// `--set NAME=VALUE` override it. Naming a setting that is not in the table is an error.
class Settings {
  public:
    struct Entry {
        Json value;
        std::string meaning;
    };

    // Loads the table and applies the user's file and the command-line overrides, in that order.
    static void Load(const std::filesystem::path& contentDir, const std::vector<std::string>& overrides = {});
    static void Set(const std::string& name, const Json& value);
    // "NAME=VALUE", the value read as the setting's type.
    static void ApplyOverride(const std::string& assignment);

    static std::string GetString(const std::string& name);
    static int GetInt(const std::string& name);
    static float GetFloat(const std::string& name);
    static bool GetBool(const std::string& name);
    static const std::map<std::string, Entry>& All() { return table(); }

  private:
    static std::map<std::string, Entry>& table();
    static const Entry& Lookup(const std::string& name);
};

}  // namespace vantrek
