// The save operations: each writes its session field as the table of saved values says, protected.
#include "game/session/Modules.h"
#include "engine/device/Controls.h"
#include "game/persistence/SaveLoadData.h"
#include "game/persistence/SavedValues.h"

namespace vantrek {

// The call passes the session field and no key; how the value is stored comes from the table of
// saved values. Change the field first, then call its save method.
void Modules::SaveScore() {
    SavedValues::Save(totalScore);
}
void Modules::SaveCoin() {
    SavedValues::Save(totalCoin);
}
void Modules::SaveKey() {
    SavedValues::Save(totalKey);
}
void Modules::SaveSkis() {
    SavedValues::Save(totalSkis);
}
void Modules::SaveHeadStart() {
    SavedValues::Save(totalHeadStart);
}
void Modules::SaveScoreBooster() {
    SavedValues::Save(totalScoreBooster);
}
void Modules::SaveBodyHero() {
    SavedValues::Save(codeHeroUse);
}
void Modules::SaveSkisHero() {
    SavedValues::Save(codeSkisUse);
}
void Modules::SaveLevelRocket() {
    SavedValues::Save(levelUpgradeRocket);
}
void Modules::SaveLevelPower() {
    SavedValues::Save(levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    SavedValues::Save(levelUpgradeMagnet);
}
void Modules::SaveLevelXPoint() {
    SavedValues::Save(levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    SavedValues::Save(levelUpgradeCable);
}
void Modules::SaveLevelSkis() {
    SavedValues::Save(levelUpgradeSkis);
}
void Modules::SaveListHeroUnlock() {
    SavedValues::Save(listHeroUnlock);
}
void Modules::SaveListSkisUnlock() {
    SavedValues::Save(listSkisUnlock);
}
void Modules::SaveBonusFacebook() {
    SavedValues::Save(bonusFacebook);
}
// The loader calls this after TakeDeviceLanguage has set autoCheckLang to 0, and calls
// SaveSettingValue right after. Keep the two together: a stored 0 without the new language would
// stop the device from being asked while the old choice stayed saved.
void Modules::SaveCheckLanguage() {
    SavedValues::Save(autoCheckLang);
}

// The settings of the table, then the keyboard's bindings, one entry per action of the controls' table.
void Modules::SaveSettingValue() {
    SavedValues::Save(SavedGroup::settings);
    // LoadControls builds the same "SaveKey" names, so the prefix must change in both places or
    // the bindings fall back to the default keys.
    for (ControlAction action : Controls::kActions)
        SaveLoadData::SaveData(std::string("SaveKey") + Controls::Name(action), Controls::KeysText(action),
                               true);
}

void Modules::SaveRateGame() {
    SavedValues::Save(clickRate);
}
// CheckNewDay sets coinMaxInvite back to 5000 when the stored day isn't today, and saves it
// through this method.
void Modules::SaveCheckInviteFB() {
    SavedValues::Save(coinMaxInvite);
}
// CheckTrackVersion deletes the entry named like this method when the stored version code differs
// from Modules::versionCode, as it does for SaveIndexRunTerrain, SavePointRunTerrain and
// SaveCodeRunTerrain.
void Modules::SaveIndexTypeTerrain() {
    SavedValues::Save(indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    SavedValues::Save(indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    SavedValues::Save(pointRunTerrain);
}
void Modules::SavePointHeroTerrain() {
    SavedValues::Save(pointHeroTerrain);
}
void Modules::SaveCodeRunTerrain() {
    SavedValues::Save(listCodeTerrain);
}
void Modules::SaveGameGuide() {
    SavedValues::Save(gameGuide);
}
void Modules::SaveDataMissions() {
    SavedValues::Save(dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    SavedValues::Save(dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    SavedValues::Save(dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    SavedValues::Save(dataChallengeOld);
}
void Modules::SaveNetworkNamePlay() {
    SavedValues::Save(namePlayOnline);
}
void Modules::SaveNetworkNameRoom() {
    SavedValues::Save(nameRoomOnline);
}
void Modules::SaveBonusWinFirst() {
    SavedValues::Save(bonusFirst);
}

// Saves the group in one call, after Settle has taken off what a post sent. Without it the next
// launch would load the old counts and post them a second time.
void Modules::SaveRaceCounters() {
    SavedValues::Save(SavedGroup::raceCounters);
}

}  // namespace vantrek
