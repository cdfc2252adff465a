/*
 * Keeps a country code for the player under the save key nameVarCodeCountry. Start first stores a
 * guess from the system language when there is none; then, if the user allows location, a routine
 * waits for a position, sends it to a reverse-geocoding service and overwrites the saved code with
 * the answer. A failure along the way ends the routine without saving, so the earlier value stays.
 */
#include "game/online/GetCountryPlayer.h"

#include "engine/compat/Compat.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/services/LocationService.h"
#include "engine/web/ReplyParser.h"
#include "engine/web/Web.h"
#include "game/persistence/DeviceFacts.h"
#include "game/persistence/SaveLoadData.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(GetCountryPlayer);

// The "Unknown" entry has to stay, because ToCountryCode falls back on it with at(), which throws
// for a missing key.
const std::map<std::string, std::string> GetCountryPlayer::COUTRY_CODES = {
    {"Afrikaans", "ZA"},
    {"Arabic", "SA"},
    {"Basque", "US"},
    {"Belarusian", "BY"},
    {"Bulgarian", "BJ"},
    {"Catalan", "ES"},
    {"Chinese", "CN"},
    {"Czech", "HK"},
    {"Danish", "DK"},
    {"Dutch", "BE"},
    {"English", "US"},
    {"Estonian", "EE"},
    {"Faroese", "FU"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"German", "DE"},
    {"Greek", "JR"},
    {"Hebrew", "IL"},
    {"Hungarian", "HU"},
    {"Icelandic", "IS"},
    {"Indonesian", "ID"},
    {"Italian", "IT"},
    {"Japanese", "JP"},
    {"Korean", "KR"},
    {"Latvian", "LV"},
    {"Lithuanian", "LT"},
    {"Norwegian", "NO"},
    {"Polish", "PL"},
    {"Portuguese", "PT"},
    {"Romanian", "RO"},
    {"Russian", "RU"},
    {"Serbo-Croatian", "SP"},
    {"Slovak", "SK"},
    {"Slovenian", "SI"},
    {"Spanish", "ES"},
    {"Swedish", "SE"},
    {"Thai", "TH"},
    {"Turkish", "TR"},
    {"Ukrainian", "UA"},
    {"Vietnamese", "VN"},
    {"Chinese (simplified)", "CN"},
    {"Chinese (traditional)", "CN"},
    {"Unknown", "Null"},
};

void GetCountryPlayer::Reflect(ClassBuilder<GetCountryPlayer>& t) {
    t.Field("nameVarCodeCountry", &GetCountryPlayer::nameVarCodeCountry);
}

std::string GetCountryPlayer::ToCountryCode(const std::string& language) {
    // The match is exact: "English" gives "US", while "english" is not found and gives "Null".
    const auto found = COUTRY_CODES.find(language);
    return found == COUTRY_CODES.end() ? COUTRY_CODES.at("Unknown") : found->second;
}

namespace {

std::string FirstChildText(const pugi::xml_node& node) {
    // pugixml returns empty nodes instead of failing, so a missing child reads as an empty string.
    return node.first_child().value();
}

bool IsCountryCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

std::optional<std::string> GetCountryPlayer::CountryOfReply(const std::string& xml) {
    const std::unique_ptr<pugi::xml_document> document = ReplyParser::ReadXml(xml);
    if (!document) return std::nullopt;
    const pugi::xml_node status =
        document->find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "status"; });
    if (FirstChildText(status) != "OK") return std::nullopt;
    const pugi::xml_node result =
        document->find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "result"; });
    // Only the first result is searched. A region with short name CA lacks the type country and is
    // skipped; a later component with US and that type gives US.
    for (const pugi::xml_node& component : result.children("address_component")) {
        // The code is the country component's own short name: a town's or a region's before it
        // must never stand in when the country component happens to lack one.
        std::optional<std::string> shortName;
        bool isCountry = false;
        // The children are all read before deciding, so short_name may stand before or after type.
        for (const pugi::xml_node& child : component.children()) {
            const std::string_view name = child.name();
            if (name == "short_name") shortName = FirstChildText(child);
            if (name == "type" && FirstChildText(child) == "country") isCountry = true;
        }
        if (!isCountry) continue;
        // A country component without a valid two-letter code ends the search with no answer.
        if (shortName && IsCountryCode(*shortName)) return shortName;
        return std::nullopt;
    }
    return std::nullopt;
}

void GetCountryPlayer::Start() {
    const std::string saved = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // "Null" counts as nothing saved, so the language guess is tried again at the next start.
    if (saved.empty() || saved == "Null")
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(DeviceFacts::SystemLanguage()), true);
    LocationService* location = LocationService::Current();
    if (location && location->isEnabledByUser()) StartRoutine(getGeographicalCoordinatesCoroutine());
}

Routine GetCountryPlayer::getGeographicalCoordinatesCoroutine() {
    LocationService* location = LocationService::Current();
    if (!location) co_return;
    location->Start();
    int waitsLeft = maxWaits;
    while (location->status() == LocationService::Status::initializing) {
        // The status is read again after the last wait before giving up: with one wait left, a
        // service that starts within that second is still used.
        if (waitsLeft == 0) {
            location->Stop();
            co_return;
        }
        co_await WaitForSeconds(1);
        --waitsLeft;
    }
    if (location->status() != LocationService::Status::running) {
        location->Stop();
        co_return;
    }
    // The position is copied out first; like the exits above, this path then stops the service
    // that Start() turned on.
    const LocationService::Position position = location->lastData();
    location->Stop();

    const std::string url = Settings::GetString("geocodingBase") +
                            "/maps/api/geocode/xml?latlng=" + ShortestFloatText(position.latitude) + "," +
                            ShortestFloatText(position.longitude) + "&sensor=true";
    std::shared_ptr<WebRequest> request = Web::Get(url);
    co_await WaitUntilDone(*request);
    if (!request->error().empty()) {
        Log::Debug("Country: the reverse-geocoding request failed: ", request->error());
        co_return;
    }
    const std::optional<std::string> country = CountryOfReply(request->text());
    if (country) SaveLoadData::SaveData(nameVarCodeCountry, *country, true);
}

}  // namespace vantrek
