#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/device/DeviceClock.h"

namespace vantrek {

// What the game asks of the machine it runs on: who it is, what language its user speaks, what time it
// is, and the two ways out of the game (a web page, quitting). The screen size is Screen's.
class Device : public EngineSystem {
  public:
    static constexpr const char* identifierFileName = "device-id";

    // The identifier is kept in `dataDirectory`.
    explicit Device(std::filesystem::path dataDirectory);

    // The device of the running world, or null.
    static Device* Current();

    // Made once per data directory and kept there; random, 32 hexadecimal digits.
    const std::string& uniqueIdentifier();
    // The simulator names its device itself; nothing is written then.
    void SetUniqueIdentifier(std::string identifier) { storedIdentifier = std::move(identifier); }

    // One of the names of the country table ("English", "Russian", …), "Unknown" when none fits.
    const std::string& systemLanguage() const { return language; }
    // A locale such as "ru_RU.UTF-8" or a bare code such as "ru".
    void SetSystemLanguage(std::string_view locale);
    // A name of the country table as systemLanguage gives it (a replay puts back the recorded one).
    void SetSystemLanguageName(std::string name) { language = std::move(name); }

    DeviceClock& clock() { return deviceClock; }
    const DeviceClock& clock() const { return deviceClock; }

    // Opens an http or https address in the desktop's browser; anything else is refused. Returns whether
    // the browser was started.
    bool OpenURL(const std::string& url);
    // The program OpenURL starts with the address as its only argument (a test puts its own here).
    void SetBrowserCommand(std::string command) { browserCommand = std::move(command); }
    static bool IsWebAddress(std::string_view url);

    void Quit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }

  private:
    std::string LoadOrCreateIdentifier() const;

    std::filesystem::path dataDirectory;
    std::optional<std::string> storedIdentifier;
    std::string language;
    DeviceClock deviceClock;
    std::string browserCommand = "xdg-open";
    bool quitRequested = false;
};

}  // namespace vantrek
