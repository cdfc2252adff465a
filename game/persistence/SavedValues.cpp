#include "game/persistence/SavedValues.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <type_traits>

#include "engine/compat/Overloaded.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/localisation/AllLanguages.h"
#include "game/persistence/SaveLoadData.h"
#include "game/persistence/SavedNumber.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

using M = Modules;
using saved::BestScore, saved::IntTriple, saved::LanguageCode, saved::OnlineName, saved::Thousandths;
using G = SavedGroup;

constexpr int kGeneratedNameRange = 1000;

// Every saved value of the session: key, the field(s) and their form, the text read when the value is
// missing, the loader's step. The keys, their forms and the scrambled twins are what every installed
// game has on disk: none may change. Where a field's initial value (Modules.h) differs from the text
// here, the text here is what a player ever sees, since the loader runs before anything reads the field.
const SavedValue kSavedValues[] = {
    // The default is the field's current value: 100 at first launch, the same as its initial value.
    {"SaveScore", BestScore{&M::totalScore}, "", G::stock},
    {"SaveCoin", &M::totalCoin, "0", G::stock},
    // A fresh install starts with no keys; the initial 10 of the field is never seen by a player.
    {"SaveKey", &M::totalKey, "0", G::stock},
    {"SaveSkis", &M::totalSkis, "5", G::stock},
    // A fresh install starts with three head starts to try; the field's initial 0 is never seen.
    {"SaveHeadStart", &M::totalHeadStart, "3", G::stock},
    {"SaveScoreBooster", &M::totalScoreBooster, "0", G::stock},
    {"SaveBodyHero", &M::codeHeroUse, "001", G::stock},
    {"SaveSkisHero", &M::codeSkisUse, "001", G::stock},
    {"SaveLevelRocket", &M::levelUpgradeRocket, "0", G::stock},
    {"SaveLevelPower", &M::levelUpgradePower, "0", G::stock},
    {"SaveLevelMagnet", &M::levelUpgradeMagnet, "0", G::stock},
    {"SaveLevelXPoint", &M::levelUpgradeXPoint, "0", G::stock},
    {"SaveLevelCable", &M::levelUpgradeCable, "0", G::stock},
    {"SaveLevelSkis", &M::levelUpgradeSkis, "0", G::stock},
    {"SaveHeroUnlock", &M::listHeroUnlock, "001", G::stock},
    {"SaveSkisUnlock", &M::listSkisUnlock, "001", G::stock},
    {"SaveBonusFacebook", &M::bonusFacebook, "No", G::stock},
    // Races not yet accepted by the score server, so that none is lost when the game closes first.
    {"SaveWinNow", &M::winNow, "0", G::raceCounters},
    {"SaveLoseNow", &M::loseNow, "0", G::raceCounters},
    {"SaveFailNow", &M::failNow, "0", G::raceCounters},
    {"SaveCheckLanguage", &M::autoCheckLang, "1", G::language},
    {"SaveSetLanguage", LanguageCode{&M::indexLanguage}, "EN", G::settings},
    {"SaveSetVolumeBG", &M::volumeBackground, "1", G::settings},
    {"SaveSetVolumeAT", &M::volumeAction, "1", G::settings},
    {"SaveReducedEffect", &M::reducedEffect, "0", G::settings},
    {"SaveSkyEffect", &M::skyEffect, nullptr, G::settings},
    {"SaveSensitivity", &M::valueSensitivity, "60", G::settings},
    {"SaveCountryEnemy", &M::countryEnemy, "1", G::settings},
    {"SaveCurvedWorld", &M::curvedWorld, "1", G::settings},
    {"SaveRateGame", &M::clickRate, "0", G::allowances},
    {"SaveCheckInviteFB", &M::coinMaxInvite, "5000", G::allowances},
    {"SaveIndexTypeTerrain", &M::indexTypeTerrain, "0", G::track},
    {"SaveIndexRunTerrain", &M::indexRunTerrain, "0", G::track},
    {"SavePointRunTerrain", Thousandths{&M::pointRunTerrain}, "0", G::track},
    {"SavePointHeroTerrain", Thousandths{&M::pointHeroTerrain}, "0", G::track},
    {"SaveCodeRunTerrain", &M::listCodeTerrain, "", G::track},
    {"SaveGameGuide", &M::gameGuide, "YES", G::guide},
    {"SaveDataMissions", &M::dataMissionsUse, "", G::missions},
    {"SaveDataChallenge", &M::dataChallengeUse, "", G::missions},
    {"SaveDataMissionsOld", &M::dataMissionsOld, "", G::missions},
    {"SaveDataChallengeOld", &M::dataChallengeOld, "", G::missions},
    // The default is the start of a generated name.
    {"NetworkNamePlay", OnlineName{&M::namePlayOnline}, "Play", G::names},
    {"NetworkNameRoom", OnlineName{&M::nameRoomOnline}, "Room", G::names},
    {"SaveBonusWinFirst", IntTriple{&M::bonusFirst, &M::bonusWin, &M::totalWin}, "0;0;0", G::wins},
};

std::string TextOf(const SavedForm& form) {
    return std::visit(Overloaded{
                          [](const int* v) { return std::to_string(*v); },
                          [](const std::string* v) { return *v; },
                          [](const std::vector<std::string>* v) { return SavedNumber::Join(*v); },
                          [](const BestScore& v) { return std::to_string(Mathf::RoundToInt64(*v.field)); },
                          [](const Thousandths& v) { return SavedNumber::Thousandths(*v.field); },
                          [](const LanguageCode& v) { return AllLanguages::ShortOf(*v.field); },
                          [](const OnlineName& v) { return *v.field; },
                          [](const IntTriple& v) {
                              return SavedNumber::Join({std::to_string(*v.first), std::to_string(*v.second),
                                                        std::to_string(*v.third)});
                          },
                      },
                      form);
}

// A best score written as a whole number not below zero (a value wrapped below zero by an older version
// is refused with any other text), or nothing.
bool ParseBestScore(const std::string& text, float& best) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 0) return false;
    best = static_cast<float>(value);
    return true;
}

// `stored` is the text read ("" when missing or refused), `fallback` the table's default.
void Parse(const SavedForm& form, const std::string& stored, const std::string& fallback) {
    const std::string& text = stored.empty() ? fallback : stored;
    std::visit(Overloaded{
                   [&](int* v) { *v = Modules::IntParseFast(text); },
                   [&](std::string* v) { *v = text; },
                   [&](std::vector<std::string>* v) { *v = SavedNumber::Split(text); },
                   [&](const BestScore& v) { ParseBestScore(stored, *v.field); },
                   [&](const Thousandths& v) { *v.field = SavedNumber::ParseThousandths(text); },
                   [&](const LanguageCode& v) {
                       const int index = std::max(AllLanguages::IndexOfShort(text), 0);
                       if (AllLanguages::IsOffered(index)) *v.field = index;
                   },
                   [&](const OnlineName& v) {
                       std::string name = stored;
                       name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                       *v.field = name.empty()
                                      ? fallback + std::to_string(Random::Range(0, kGeneratedNameRange))
                                      : name;
                   },
                   [&](const IntTriple& v) {
                       const std::vector<std::string> parts = SavedNumber::Split(text);
                       const auto part = [&](size_t i) {
                           return i < parts.size() ? Modules::IntParseFast(parts[i]) : 0;
                       };
                       *v.first = part(0);
                       *v.second = part(1);
                       *v.third = part(2);
                   },
               },
               form);
}

const void* FieldOf(const SavedForm& form) {
    return std::visit(Overloaded{
                          [](const IntTriple& v) -> const void* { return v.first; },
                          [](const auto& v) -> const void* {
                              if constexpr (std::is_pointer_v<std::decay_t<decltype(v)>>)
                                  return v;
                              else
                                  return v.field;
                          },
                      },
                      form);
}

}  // namespace

std::span<const SavedValue> SavedValues::All() {
    return kSavedValues;
}

void SavedValues::Write(const SavedValue& value) {
    SaveLoadData::SaveData(value.key, TextOf(value.form), true);
}

void SavedValues::Read(const SavedValue& value) {
    if (value.fallback) Parse(value.form, SaveLoadData::LoadData(value.key, true), value.fallback);
}

void SavedValues::Save(SavedGroup group) {
    for (const SavedValue& value : kSavedValues)
        if (value.group == group) Write(value);
}

void SavedValues::Load(SavedGroup group) {
    for (const SavedValue& value : kSavedValues)
        if (value.group == group) Read(value);
}

void SavedValues::SaveField(const void* field) {
    const auto found = std::find_if(std::begin(kSavedValues), std::end(kSavedValues),
                                    [&](const SavedValue& value) { return FieldOf(value.form) == field; });
    if (found == std::end(kSavedValues))
        Log::Error("saved values: no saved value holds this field");
    else
        Write(*found);
}

}  // namespace vantrek
