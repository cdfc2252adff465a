/*
 * Turns a local notification into one gdbus command line and starts that program for it. Find
 * checks for a session bus and for the program on the search path, and only then hands back a
 * callable. Each call of it builds the arguments through NotifyArguments, where QuotedText wraps
 * the free texts.
 */
#include "engine/services/DesktopNotifier.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/device/ChildProcess.h"

namespace vantrek {

namespace {

constexpr const char* program = "gdbus";

// A non-empty address variable is enough; otherwise an entry named bus must exist in the runtime
// directory. Neither test connects to it.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus");
}

bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs{path};
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty entry is passed over, so it does not stand for the current directory.
        if (dir.empty()) continue;
        if (access((std::filesystem::path(dir) / name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<LocalNotifications::Presenter> DesktopNotifier::Find(std::string appName) {
    if (!HasSessionBus() || !OnPath(program)) return std::nullopt;
    // The callable owns the name, which therefore outlives this call.
    return [appName = std::move(appName)](const LocalNotification& n) {
        StartProgram(NotifyArguments(appName, n));
    };
}

std::vector<std::string> DesktopNotifier::NotifyArguments(const std::string& appName,
                                                          const LocalNotification& n) {
    // Hints: the accent colour has no place in the protocol; sound is the one the servers know.
    std::string hints = n.sound ? "@a{sv} {}" : "{\"suppress-sound\": <true>}";
    return {program,
            "call",
            "--session",
            "--dest",
            "org.freedesktop.Notifications",
            "--object-path",
            "/org/freedesktop/Notifications",
            "--method",
            "org.freedesktop.Notifications.Notify",
            QuotedText(appName),
            "uint32 0",
            QuotedText(n.largeIcon),
            QuotedText(n.title),
            QuotedText(n.text),
            "@as []",
            hints,
            "int32 -1"};
}

std::string DesktopNotifier::QuotedText(const std::string& text) {
    std::string quoted = "\"";
    // Unsigned, so bytes from 0x80 up miss the control branch and UTF-8 text passes through
    // unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

}  // namespace vantrek
