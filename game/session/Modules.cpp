/*
 * Publishes the session's fields and a chosen set of its methods under their own names, so that
 * they can be looked up as text. Fields are generated from the same macro list that declares them
 * in the class, while methods are listed by hand and need an entry here to be registered. The
 * registration works on static members throughout, so no Modules object is involved.
 */
#include "game/session/Modules.h"

#include "engine/device/LocalDateTimeTraits.h"

namespace vantrek {

// Registers the class itself; Reflect below supplies its members.
VANTREK_REGISTER_STATIC(Modules);

// Two kinds of entry are added to the builder: first every field of the list, then the methods in
// two chains, the general ones and those for saved data and progress.
void Modules::Reflect(ClassBuilder<Modules>& t) {
// The # operator turns the identifier into the lookup name, so renaming a field also changes the
// name that content must use. The type and initial value are ignored here, since the type follows
// from the member pointer.
#define VANTREK_MODULES_REFLECT(Type, name, initial) t.Field(#name, &Modules::name);
    // Expands to one complete Field statement per entry, each with its own semicolon, which is why
    // none follows here. The helper macro is dropped straight afterwards.
    VANTREK_MODULES_FIELDS(VANTREK_MODULES_REFLECT)
#undef VANTREK_MODULES_REFLECT

    t.Method("SecondsToTimePerFrame", &Modules::SecondsToTimePerFrame)
        .Method("IntParseFast", &Modules::IntParseFast)
        .Method("GetTimeItemUse", &Modules::GetTimeItemUse)
        .Method("PlayAudioClipFree", &Modules::PlayAudioClipFree)
        .Method("UpdateIndexRunTerrain", &Modules::UpdateIndexRunTerrain)
        .Method("ShowMessageBonusRoad", &Modules::ShowMessageBonusRoad)
        .Method("HandleGameOver", &Modules::HandleGameOver);

    // The names are plain strings that the compiler does not compare with the pointers beside
    // them, so a renamed method needs both parts changed.
    t.Method("LoadDataSave", &Modules::LoadDataSave)
        .Method("SaveScore", &Modules::SaveScore)
        .Method("SaveCoin", &Modules::SaveCoin)
        .Method("SaveKey", &Modules::SaveKey)
        .Method("SaveSkis", &Modules::SaveSkis)
        .Method("SaveHeadStart", &Modules::SaveHeadStart)
        .Method("SaveScoreBooster", &Modules::SaveScoreBooster)
        .Method("SaveBodyHero", &Modules::SaveBodyHero)
        .Method("SaveSkisHero", &Modules::SaveSkisHero)
        .Method("SaveLevelRocket", &Modules::SaveLevelRocket)
        .Method("SaveLevelPower", &Modules::SaveLevelPower)
        .Method("SaveLevelMagnet", &Modules::SaveLevelMagnet)
        .Method("SaveLevelXPoint", &Modules::SaveLevelXPoint)
        .Method("SaveLevelCable", &Modules::SaveLevelCable)
        .Method("SaveLevelSkis", &Modules::SaveLevelSkis)
        .Method("SaveListHeroUnlock", &Modules::SaveListHeroUnlock)
        .Method("SaveListSkisUnlock", &Modules::SaveListSkisUnlock)
        .Method("SaveBonusFacebook", &Modules::SaveBonusFacebook)
        .Method("SaveCheckLanguage", &Modules::SaveCheckLanguage)
        .Method("SaveSettingValue", &Modules::SaveSettingValue)
        .Method("SaveRateGame", &Modules::SaveRateGame)
        .Method("SaveCheckInviteFB", &Modules::SaveCheckInviteFB)
        .Method("SaveIndexTypeTerrain", &Modules::SaveIndexTypeTerrain)
        .Method("SaveIndexRunTerrain", &Modules::SaveIndexRunTerrain)
        .Method("SavePointRunTerrain", &Modules::SavePointRunTerrain)
        .Method("SavePointHeroTerrain", &Modules::SavePointHeroTerrain)
        .Method("SaveCodeRunTerrain", &Modules::SaveCodeRunTerrain)
        .Method("SaveGameGuide", &Modules::SaveGameGuide)
        .Method("SaveDataMissions", &Modules::SaveDataMissions)
        .Method("SaveDataChallenge", &Modules::SaveDataChallenge)
        .Method("SaveDataMissionsOld", &Modules::SaveDataMissionsOld)
        .Method("SaveDataChallengeOld", &Modules::SaveDataChallengeOld)
        .Method("SaveNetworkNamePlay", &Modules::SaveNetworkNamePlay)
        .Method("SaveNetworkNameRoom", &Modules::SaveNetworkNameRoom)
        .Method("SaveBonusWinFirst", &Modules::SaveBonusWinFirst)
        .Method("SaveNewDateTime", &Modules::SaveNewDateTime)
        .Method("LoadOldDateTime", &Modules::LoadOldDateTime)
        .Method("RewardKeysSkis", &Modules::RewardKeysSkis)
        .Method("ResetMissions", &Modules::ResetMissions)
        .Method("ResetChallenge", &Modules::ResetChallenge)
        .Method("UpdateValueMissions", &Modules::UpdateValueMissions)
        .Method("UpdateValueChallenge", &Modules::UpdateValueChallenge);
}

}  // namespace vantrek
