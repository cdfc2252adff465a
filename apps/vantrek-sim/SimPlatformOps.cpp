// The preference store and the device clock as tests and bots see them: prefs, prefs-set, prefs-delete,
// clock.
#include <limits>

#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/device/Device.h"
#include "engine/storage/PreferenceStore.h"

namespace vantrek {

namespace {

constexpr LocalDateTime kEarliest{0, 1, 1, 0, 0, 0};
constexpr LocalDateTime kLatest{9999, 12, 31, 23, 59, 59};

PreferenceStore& Store(SimSession& s) {
    PreferenceStore* store = s.world().GetSystem<PreferenceStore>();
    if (!store) throw ContentError("this world has no preference store");
    return *store;
}

Json PrefsOp(SimSession& s, const Json& c) {
    std::optional<PreferenceValue> entry = Store(s).ReadRaw(RequireString(c, "key"));
    if (!entry) return {{"value", nullptr}, {"type", nullptr}};
    Json value = std::visit([](const auto& v) { return Json(v); }, *entry);
    return {{"value", value}, {"type", PreferenceTypeName(*entry)}};
}

// The type is "string" or "int"; without one, the value's own JSON type decides.
Json PrefsSetOp(SimSession& s, const Json& c) {
    std::string key = RequireString(c, "key");
    const Json& value = Require(c, "value");
    std::string type = c.contains("type") ? RequireString(c, "type") : (value.is_string() ? "string" : "int");
    if (type == "string" && value.is_string()) {
        Store(s).SetString(key, value.get<std::string>());
    } else if (type == "int" && value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max()) {
        Store(s).SetInt(key, value.get<int>());
    } else {
        throw ContentError(
            "prefs-set needs a text value with type \"string\" or a whole number with type \"int\"");
    }
    return Json::object();
}

Json PrefsDeleteOp(SimSession& s, const Json& c) {
    Store(s).DeleteKey(RequireString(c, "key"));
    return Json::object();
}

// "set" (YYYY-MM-DDTHH:MM:SS) and then "advance" (seconds), either or both; answers the clock's time.
Json DeviceClockOp(SimSession& s, const Json& c) {
    Device* device = s.world().GetSystem<Device>();
    if (!device) throw ContentError("this world has no device");
    if (c.contains("set")) {
        std::string text = RequireString(c, "set");
        std::optional<LocalDateTime> moment = LocalDateTime::Parse(text);
        if (!moment) throw ContentError("\"set\" expects YYYY-MM-DDTHH:MM:SS, got '" + text + "'");
        device->clock().Set(*moment);
    }
    if (c.contains("advance")) {
        // Four-digit years are what the clock reads and shows; far beyond them its seconds would not
        // even fit their counter.
        double now = static_cast<double>(device->clock().Now().ToSeconds().time_since_epoch().count());
        double earliest = static_cast<double>(kEarliest.ToSeconds().time_since_epoch().count()) - now;
        double latest = static_cast<double>(kLatest.ToSeconds().time_since_epoch().count()) - now;
        device->clock().Advance(std::chrono::duration<double>(
            RequireNumberIn(c, "advance", earliest, latest, "the clock keeps to the years 0000 to 9999")));
    }
    return {{"now", device->clock().Now().ToString()}};
}

}  // namespace

VANTREK_SIM_OP("prefs", PrefsOp, "key", "a raw saved entry and its type, null when missing");
VANTREK_SIM_OP("prefs-set", PrefsSetOp, "key value type", "writes a raw saved entry (type string or int)");
VANTREK_SIM_OP("prefs-delete", PrefsDeleteOp, "key", "deletes a raw saved entry");
VANTREK_SIM_OP("clock", DeviceClockOp, "set advance",
               "sets (YYYY-MM-DDTHH:MM:SS) and advances (seconds) the device clock");

}  // namespace vantrek
