// The save operations: each writes its session field in the saved format, protected.
#include "game/session/Modules.h"
#include "engine/core/Mathf.h"
#include "engine/device/Controls.h"
#include "game/localisation/AllLanguages.h"
#include "game/persistence/SaveLoadData.h"
#include "game/persistence/SavedNumber.h"

namespace vantrek {

namespace {

void Save(const std::string& key, const std::string& value) {
    SaveLoadData::SaveData(key, value, true);
}

void Save(const std::string& key, int64_t value) {
    Save(key, std::to_string(value));
}

std::string LanguageCode(int index) {
    const auto& codes = AllLanguages::listLangShort;
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[index] : codes.front();
}

}  // namespace

void Modules::SaveScore() {
    Save("SaveScore", Mathf::RoundToInt64(totalScore));
}
void Modules::SaveCoin() {
    Save("SaveCoin", totalCoin);
}
void Modules::SaveKey() {
    Save("SaveKey", totalKey);
}
void Modules::SaveSkis() {
    Save("SaveSkis", totalSkis);
}
void Modules::SaveHeadStart() {
    Save("SaveHeadStart", totalHeadStart);
}
void Modules::SaveScoreBooster() {
    Save("SaveScoreBooster", totalScoreBooster);
}
void Modules::SaveBodyHero() {
    Save("SaveBodyHero", codeHeroUse);
}
void Modules::SaveSkisHero() {
    Save("SaveSkisHero", codeSkisUse);
}
void Modules::SaveLevelRocket() {
    Save("SaveLevelRocket", levelUpgradeRocket);
}
void Modules::SaveLevelPower() {
    Save("SaveLevelPower", levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    Save("SaveLevelMagnet", levelUpgradeMagnet);
}
void Modules::SaveLevelXPoint() {
    Save("SaveLevelXPoint", levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    Save("SaveLevelCable", levelUpgradeCable);
}
void Modules::SaveLevelSkis() {
    Save("SaveLevelSkis", levelUpgradeSkis);
}
void Modules::SaveListHeroUnlock() {
    Save("SaveHeroUnlock", SavedNumber::Join(listHeroUnlock));
}
void Modules::SaveListSkisUnlock() {
    Save("SaveSkisUnlock", SavedNumber::Join(listSkisUnlock));
}
void Modules::SaveBonusFacebook() {
    Save("SaveBonusFacebook", bonusFacebook);
}
void Modules::SaveCheckLanguage() {
    Save("SaveCheckLanguage", autoCheckLang);
}

void Modules::SaveSettingValue() {
    Save("SaveSetLanguage", LanguageCode(indexLanguage));
    Save("SaveSetVolumeBG", volumeBackground);
    Save("SaveSetVolumeAT", volumeAction);
    Save("SaveReducedEffect", reducedEffect);
    Save("SaveSkyEffect", skyEffect);
    Save("SaveSensitivity", valueSensitivity);
    Save("SaveCountryEnemy", countryEnemy);
    Save("SaveCurvedWorld", curvedWorld);
    for (ControlAction action : Controls::kActions)
        Save(std::string("SaveKey") + Controls::Name(action), Controls::KeysText(action));
}

void Modules::SaveRateGame() {
    Save("SaveRateGame", clickRate);
}
void Modules::SaveCheckInviteFB() {
    Save("SaveCheckInviteFB", coinMaxInvite);
}
void Modules::SaveIndexTypeTerrain() {
    Save("SaveIndexTypeTerrain", indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    Save("SaveIndexRunTerrain", indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    Save("SavePointRunTerrain", SavedNumber::Thousandths(pointRunTerrain));
}
void Modules::SavePointHeroTerrain() {
    Save("SavePointHeroTerrain", SavedNumber::Thousandths(pointHeroTerrain));
}
void Modules::SaveCodeRunTerrain() {
    Save("SaveCodeRunTerrain", listCodeTerrain);
}
void Modules::SaveGameGuide() {
    Save("SaveGameGuide", gameGuide);
}
void Modules::SaveDataMissions() {
    Save("SaveDataMissions", dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    Save("SaveDataChallenge", dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    Save("SaveDataMissionsOld", dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    Save("SaveDataChallengeOld", dataChallengeOld);
}
void Modules::SaveNetworkNamePlay() {
    Save("NetworkNamePlay", namePlayOnline);
}
void Modules::SaveNetworkNameRoom() {
    Save("NetworkNameRoom", nameRoomOnline);
}
void Modules::SaveBonusWinFirst() {
    Save("SaveBonusWinFirst",
         SavedNumber::Join({std::to_string(bonusFirst), std::to_string(bonusWin), std::to_string(totalWin)}));
}

void Modules::SaveRaceCounters() {
    Save("SaveWinNow", winNow);
    Save("SaveLoseNow", loseNow);
    Save("SaveFailNow", failNow);
}

}  // namespace vantrek
