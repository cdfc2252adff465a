// The loader: every saved value into the session, once per launch, in a fixed order.
#include "game/session/Modules.h"
#include "engine/device/Controls.h"
#include "engine/storage/Prefs.h"
#include "game/localisation/AllLanguages.h"
#include "game/online/GetCountryPlayer.h"
#include "game/persistence/DeviceFacts.h"
#include "game/persistence/SaveLoadData.h"
#include "game/persistence/SavedNumber.h"
#include "game/persistence/SavedValues.h"

namespace vantrek {

namespace {

constexpr size_t kDeviceKeyLength = 5;
constexpr int kDailyInviteAllowance = 5000;

// The device language is asked until it once gives a language we offer; after that the saved choice
// rules. True when the device's language was taken over the saved one: the settings must then be saved.
bool TakeDeviceLanguage() {
    if (Modules::autoCheckLang != 1) return false;
    const int fromDevice =
        AllLanguages::IndexOfShort(GetCountryPlayer::ToCountryCode(DeviceFacts::SystemLanguage()));
    if (!AllLanguages::IsOffered(fromDevice)) return false;
    Modules::indexLanguage = fromDevice;
    Modules::autoCheckLang = 0;
    return true;
}

// The keyboard's bindings; a missing one is its default keys.
void LoadControls() {
    for (ControlAction action : Controls::kActions)
        Controls::BindText(action,
                           SaveLoadData::LoadData(std::string("SaveKey") + Controls::Name(action), true));
}

// A version change of the track format forgets where the track stood, but not the ground height.
void CheckTrackVersion() {
    // Runs before the terrain values are loaded, so the deleted keys fall back on their defaults
    // in this same launch. The new version is stored at once, and later launches with it return
    // here.
    if (Prefs::GetInt("SaveVersionCode", 0) == Modules::versionCode) return;
    Prefs::SetInt("SaveVersionCode", Modules::versionCode);
    for (const char* key :
         {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"})
        SaveLoadData::DeleteVar(key);
}

void CheckNewDay() {
    const std::string saved = SaveLoadData::LoadData("SaveOldDay", true);
    const std::vector<std::string> old = SavedNumber::Split(saved.empty() ? "1;1;2000" : saved);
    const LocalDateTime today = DeviceFacts::Now();
    const auto part = [&](size_t i) { return i < old.size() ? Modules::IntParseFast(old[i]) : -1; };
    const bool sameDay = part(0) == today.day && part(1) == today.month && part(2) == today.year;
    Modules::newMissions = !sameDay;
    Modules::newChallenge = !sameDay;
    if (sameDay) return;
    SaveLoadData::SaveData("SaveOldDay",
                           SavedNumber::Join({std::to_string(today.day), std::to_string(today.month),
                                              std::to_string(today.year)}),
                           true);
    Modules::coinMaxInvite = kDailyInviteAllowance;
    Modules::SaveCheckInviteFB();
}

}  // namespace

void Modules::LoadDataSave() {
    SaveLoadData::khoaBiMat = DeviceFacts::UniqueIdentifier().substr(0, kDeviceKeyLength);

    SavedValues::Load(SavedGroup::stock);
    SavedValues::Load(SavedGroup::raceCounters);

    SavedValues::Load(SavedGroup::language);
    SavedValues::Load(SavedGroup::settings);
    const bool languageFromDevice = TakeDeviceLanguage();
    if (indexLanguage < 0) indexLanguage = 0;
    if (fbName == "Null") fbName = AllLanguages::topNoName[static_cast<size_t>(indexLanguage)];
    LoadControls();
    // Saved only now: before the settings were read it would have written their initial values over them.
    if (languageFromDevice) {
        SaveCheckLanguage();
        SaveSettingValue();
    }
    SavedValues::Load(SavedGroup::allowances);

    CheckTrackVersion();
    SavedValues::Load(SavedGroup::track);
    SavedValues::Load(SavedGroup::guide);

    CheckNewDay();
    SavedValues::Load(SavedGroup::missions);
    SavedValues::Load(SavedGroup::names);
    SavedValues::Load(SavedGroup::wins);
}

}  // namespace vantrek
