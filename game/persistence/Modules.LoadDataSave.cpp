// The loader: every saved value into the session, once per launch, in a fixed order.
#include <algorithm>
#include <charconv>

#include "engine/core/Random.h"
#include "engine/device/Controls.h"
#include "engine/storage/Prefs.h"
#include "game/localisation/AllLanguages.h"
#include "game/online/GetCountryPlayer.h"
#include "game/persistence/DeviceFacts.h"
#include "game/persistence/SaveLoadData.h"
#include "game/persistence/SavedNumber.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

constexpr size_t kDeviceKeyLength = 5;
constexpr int kDailyInviteAllowance = 5000;
constexpr int kGeneratedNameRange = 1000;

std::string Load(const std::string& key, const std::string& defaultValue) {
    const std::string value = SaveLoadData::LoadData(key, true);
    return value.empty() ? defaultValue : value;
}

int LoadInt(const std::string& key, const std::string& defaultValue) {
    return Modules::IntParseFast(Load(key, defaultValue));
}

// The best score, saved as a whole number that may pass what an int holds; text that is no such number
// (a value wrapped below zero by an older version among them) leaves `fallback`.
float LoadBestScore(float fallback) {
    const std::string text = SaveLoadData::LoadData("SaveScore", true);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 0) return fallback;
    return static_cast<float>(value);
}

int IndexOfCode(const std::string& code) {
    const auto& codes = AllLanguages::listLangShort;
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

bool IsSupported(int index) {
    return index >= 0 && index < static_cast<int>(AllLanguages::listSupport.size()) &&
           AllLanguages::listSupport[static_cast<size_t>(index)];
}

// The device language is asked until it once gives a language we have; after that the saved choice rules.
// True when the device's language was taken: the settings must then be saved, but only once they are read.
bool ChooseLanguage() {
    Modules::autoCheckLang = LoadInt("SaveCheckLanguage", "1");
    const int fromDevice = Modules::autoCheckLang == 1
                               ? IndexOfCode(GetCountryPlayer::ToCountryCode(DeviceFacts::SystemLanguage()))
                               : -1;
    const bool takenFromDevice = IsSupported(fromDevice);
    if (takenFromDevice) {
        Modules::indexLanguage = fromDevice;
        Modules::autoCheckLang = 0;
        Modules::SaveCheckLanguage();
    } else {
        const int saved = std::max(IndexOfCode(Load("SaveSetLanguage", "EN")), 0);
        if (IsSupported(saved)) Modules::indexLanguage = saved;
    }
    if (Modules::indexLanguage < 0) Modules::indexLanguage = 0;
    if (Modules::fbName == "Null")
        Modules::fbName = AllLanguages::topNoName[static_cast<size_t>(Modules::indexLanguage)];
    return takenFromDevice;
}

void LoadSettings() {
    Modules::volumeBackground = LoadInt("SaveSetVolumeBG", "1");
    Modules::volumeAction = LoadInt("SaveSetVolumeAT", "1");
    Modules::reducedEffect = LoadInt("SaveReducedEffect", "0");
    Modules::valueSensitivity = LoadInt("SaveSensitivity", "60");
    Modules::countryEnemy = LoadInt("SaveCountryEnemy", "1");
    Modules::curvedWorld = LoadInt("SaveCurvedWorld", "1");
    // The keyboard's bindings; a missing one is its default keys.
    for (ControlAction action : Controls::kActions)
        Controls::BindText(action, Load(std::string("SaveKey") + Controls::Name(action), ""));
}

// A version change of the track format forgets where the track stood, but not the ground height.
void CheckTrackVersion() {
    if (Prefs::GetInt("SaveVersionCode", 0) == Modules::versionCode) return;
    Prefs::SetInt("SaveVersionCode", Modules::versionCode);
    for (const char* key :
         {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"})
        SaveLoadData::DeleteVar(key);
}

void CheckNewDay() {
    const std::vector<std::string> old = SavedNumber::Split(Load("SaveOldDay", "1;1;2000"));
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

std::string OnlineName(const std::string& key, const std::string& prefix) {
    std::string name = SaveLoadData::LoadData(key, true);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name.empty() ? prefix + std::to_string(Random::Range(0, kGeneratedNameRange)) : name;
}

}  // namespace

void Modules::LoadDataSave() {
    SaveLoadData::khoaBiMat = DeviceFacts::UniqueIdentifier().substr(0, kDeviceKeyLength);

    totalScore = LoadBestScore(totalScore);
    totalCoin = LoadInt("SaveCoin", "0");
    totalKey = LoadInt("SaveKey", "0");
    totalSkis = LoadInt("SaveSkis", "5");
    totalHeadStart = LoadInt("SaveHeadStart", "3");
    totalScoreBooster = LoadInt("SaveScoreBooster", "0");
    winNow = LoadInt("SaveWinNow", "0");
    loseNow = LoadInt("SaveLoseNow", "0");
    failNow = LoadInt("SaveFailNow", "0");

    codeHeroUse = Load("SaveBodyHero", "001");
    codeSkisUse = Load("SaveSkisHero", "001");

    levelUpgradeRocket = LoadInt("SaveLevelRocket", "0");
    levelUpgradePower = LoadInt("SaveLevelPower", "0");
    levelUpgradeMagnet = LoadInt("SaveLevelMagnet", "0");
    levelUpgradeXPoint = LoadInt("SaveLevelXPoint", "0");
    levelUpgradeCable = LoadInt("SaveLevelCable", "0");
    levelUpgradeSkis = LoadInt("SaveLevelSkis", "0");

    listHeroUnlock = SavedNumber::Split(Load("SaveHeroUnlock", "001"));
    listSkisUnlock = SavedNumber::Split(Load("SaveSkisUnlock", "001"));

    bonusFacebook = Load("SaveBonusFacebook", "No");

    const bool languageFromDevice = ChooseLanguage();
    LoadSettings();
    // Saved only now: before the settings were read it would have written their initial values over them.
    if (languageFromDevice) SaveSettingValue();
    clickRate = LoadInt("SaveRateGame", "0");
    coinMaxInvite = LoadInt("SaveCheckInviteFB", "5000");

    CheckTrackVersion();

    indexTypeTerrain = LoadInt("SaveIndexTypeTerrain", "0");
    indexRunTerrain = LoadInt("SaveIndexRunTerrain", "0");
    pointRunTerrain = SavedNumber::ParseThousandths(Load("SavePointRunTerrain", "0"));
    pointHeroTerrain = SavedNumber::ParseThousandths(Load("SavePointHeroTerrain", "0"));
    listCodeTerrain = SaveLoadData::LoadData("SaveCodeRunTerrain", true);

    gameGuide = Load("SaveGameGuide", "YES");

    CheckNewDay();

    dataMissionsUse = SaveLoadData::LoadData("SaveDataMissions", true);
    dataChallengeUse = SaveLoadData::LoadData("SaveDataChallenge", true);
    dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld", true);
    dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld", true);

    namePlayOnline = OnlineName("NetworkNamePlay", "Play");
    nameRoomOnline = OnlineName("NetworkNameRoom", "Room");

    const std::vector<std::string> wins = SavedNumber::Split(Load("SaveBonusWinFirst", "0;0;0"));
    const auto win = [&](size_t i) { return i < wins.size() ? IntParseFast(wins[i]) : 0; };
    bonusFirst = win(0);
    bonusWin = win(1);
    totalWin = win(2);
}

}  // namespace vantrek
