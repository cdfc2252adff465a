/*
 * Keeps one process-wide table of named values, filled in layers. Load first takes the content
 * defaults, which fix the names that exist and the kind of value they hold, then lets the user's
 * file and the command line replace values through Set, which checks name and kind. ApplyOverride
 * turns text into a value of the setting's current kind before it calls Set. The getters read the
 * table afresh on each call, and before Load has filled it a lookup throws.
 */
#include "engine/core/Settings.h"

#include <cstdlib>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace vantrek {

// Built on first use, so code that runs during static initialisation does not depend on the order
// of source files.
std::map<std::string, Settings::Entry>& Settings::table() {
    static std::map<std::string, Entry> entries;
    return entries;
}

const Settings::Entry& Settings::Lookup(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) throw ContentError("unknown setting '" + name + "'");
    return it->second;
}

void Settings::Load(const std::filesystem::path& contentDir, const std::vector<std::string>& overrides) {
    // A second Load starts from the defaults again; values given through Set since the last one
    // are lost.
    table().clear();
    std::filesystem::path file = contentDir / "settings.json";
    Json defaults = ReadJsonFile(file);
    for (auto& [name, spec] : defaults.items()) {
        if (!spec.is_object() || !spec.contains("default"))
            throw ContentError(file.string() + ": setting '" + name + "' needs a default and a meaning");
        table()[name] = Entry{spec["default"], spec.value("meaning", "")};
    }

    // An empty variable counts as unset. With neither variable usable the path stays empty and the
    // user layer is skipped.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path userFile;
    if (configHome && *configHome)
        userFile = std::filesystem::path(configHome) / "vantrek/settings.json";
    else if (home && *home)
        userFile = std::filesystem::path(home) / ".config/vantrek/settings.json";
    // With an error code, exists reports a path that cannot be queried as absent instead of
    // throwing.
    std::error_code ec;
    if (!userFile.empty() && std::filesystem::exists(userFile, ec)) {
        Json user = ReadJsonFile(userFile);
        for (auto& [name, value] : user.items()) {
            // Set would reject the name too, but only here can the message say which file holds
            // it.
            if (!table().contains(name))
                throw ContentError(userFile.string() + ": unknown setting '" + name + "'");
            Set(name, value);
        }
    }
    for (const std::string& o : overrides)
        ApplyOverride(o);
}

void Settings::Set(const std::string& name, const Json& value) {
    // Lookup hands out a const view of an entry that is not const itself, so it may be written
    // through the cast.
    Entry& e = const_cast<Entry&>(Lookup(name));
    // Integers and fractions are one kind, so 0.5 may replace 1. A null value accepts anything,
    // and what is stored then decides the kind for later calls.
    bool sameKind = (e.value.is_string() && value.is_string()) ||
                    (e.value.is_number() && value.is_number()) ||
                    (e.value.is_boolean() && value.is_boolean()) || e.value.is_null();
    if (!sameKind) throw ContentError("setting '" + name + "' expects a value like " + e.value.dump());
    e.value = value;
}

void Settings::ApplyOverride(const std::string& assignment) {
    // Split at the first equals sign, so the value may hold more of them: "a=b=c" sets a to "b=c".
    size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0)
        throw ContentError("--set expects NAME=VALUE, got '" + assignment + "'");
    std::string name = assignment.substr(0, eq);
    std::string text = assignment.substr(eq + 1);
    const Entry& e = Lookup(name);
    Json value;
    if (e.value.is_string()) {
        value = text;
    } else if (e.value.is_boolean()) {
        if (text != "true" && text != "false")
            throw ContentError("setting '" + name + "' expects true or false");
        value = text == "true";
    } else {
        char* end = nullptr;
        double number = std::strtod(text.c_str(), &end);
        // For "12x" strtod stops at the x, which is not the end. Empty text needs its own test,
        // because there the end is reached without a digit.
        if (text.empty() || *end != '\0') throw ContentError("setting '" + name + "' expects a number");
        // A setting that holds an integer keeps one: "2.7" is stored as 2.
        value = e.value.is_number_integer() ? Json(static_cast<long long>(number)) : Json(number);
    }
    Set(name, value);
}

std::string Settings::GetString(const std::string& name) {
    const Json& v = Lookup(name).value;
    return v.is_string() ? v.get<std::string>() : v.dump();
}

int Settings::GetInt(const std::string& name) {
    return Lookup(name).value.get<int>();
}
float Settings::GetFloat(const std::string& name) {
    return Lookup(name).value.get<float>();
}
bool Settings::GetBool(const std::string& name) {
    return Lookup(name).value.get<bool>();
}

}  // namespace vantrek
