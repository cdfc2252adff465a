// The moments of the last free-key and free-hoverboard claims, one unprotected integer per component.
#include "game/session/Modules.h"
#include "game/persistence/GameDevice.h"
#include "game/persistence/PrefsBackend.h"

namespace vantrek {

namespace {

struct DatePart {
    const char* suffix;
    int DateTimeParts::*part;
};

constexpr DatePart kParts[] = {
    {"Year", &DateTimeParts::year}, {"Month", &DateTimeParts::month},   {"Day", &DateTimeParts::day},
    {"Hour", &DateTimeParts::hour}, {"Minute", &DateTimeParts::minute}, {"Second", &DateTimeParts::second},
};

}  // namespace

void Modules::SaveNewDateTime(const std::string& firstSave) {
    PrefsBackend& prefs = PrefsBackend::Current();
    const DateTimeParts now = GameDevice::Now();
    for (const DatePart& c : kParts)
        prefs.SetInt(firstSave + c.suffix, now.*c.part);
    prefs.Save();
}

DateTimeParts Modules::LoadOldDateTime(const std::string& firstSave) {
    const PrefsBackend& prefs = PrefsBackend::Current();
    const DateTimeParts now = GameDevice::Now();
    DateTimeParts saved;
    for (const DatePart& c : kParts)
        saved.*c.part = prefs.GetInt(firstSave + c.suffix, now.*c.part);
    return saved;
}

}  // namespace vantrek
