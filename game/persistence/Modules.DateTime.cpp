// The moments of the last free-key and free-hoverboard claims, one unprotected integer per component.
#include "game/session/Modules.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/DeviceFacts.h"

namespace vantrek {

namespace {

struct DatePart {
    const char* suffix;
    int LocalDateTime::*part;
};

// Saving and loading walk this one table, so their keys cannot drift apart. Changing a suffix
// orphans the values stored under the old key.
constexpr DatePart kParts[] = {
    {"Year", &LocalDateTime::year}, {"Month", &LocalDateTime::month},   {"Day", &LocalDateTime::day},
    {"Hour", &LocalDateTime::hour}, {"Minute", &LocalDateTime::minute}, {"Second", &LocalDateTime::second},
};

}  // namespace

void Modules::SaveNewDateTime(const std::string& firstSave) {
    // Read once before the loop, so the six parts belong to the same moment even if the second
    // turns over meanwhile.
    const LocalDateTime now = DeviceFacts::Now();
    for (const DatePart& c : kParts)
        Prefs::SetInt(firstSave + c.suffix, now.*c.part);
    Prefs::Save();
}

LocalDateTime Modules::LoadOldDateTime(const std::string& firstSave) {
    const LocalDateTime now = DeviceFacts::Now();
    LocalDateTime saved;
    // A missing part takes the current time's value, so a claim that was never saved loads as now.
    for (const DatePart& c : kParts)
        saved.*c.part = Prefs::GetInt(firstSave + c.suffix, now.*c.part);
    return saved;
}

}  // namespace vantrek
