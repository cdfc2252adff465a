/*
 * Imitates a location receiver with a position taken from text. Start begins a countdown that
 * OnFrameEnd advances by real frame time; when it runs out the text is parsed once, and the
 * service ends in running or failed. Stop returns to the beginning from whatever state it is in.
 */
#include "engine/services/LocationService.h"

#include <cmath>

#include "engine/compat/Compat.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace vantrek {

LocationService::LocationService(std::string position, double fixSeconds)
    : positionText(std::move(position)), fixSeconds(fixSeconds) {}

LocationService LocationService::FromSettings() {
    return LocationService(Settings::GetString("locationPosition"), Settings::GetFloat("locationFixSeconds"));
}

LocationService* LocationService::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<LocationService>() : nullptr;
}

std::optional<LocationService::Position> LocationService::ParsePosition(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<double> latitude = ParseDouble(text.substr(0, comma));
    const std::optional<double> longitude = ParseDouble(text.substr(comma + 1));
    if (!latitude || !longitude) return std::nullopt;
    // Written as negated comparisons so that NaN, which fails every comparison, is refused along
    // with numbers out of range.
    if (!(std::abs(*latitude) <= 90) || !(std::abs(*longitude) <= 180)) return std::nullopt;
    return Position{static_cast<float>(*latitude), static_cast<float>(*longitude)};
}

void LocationService::Start() {
    // A start under way is not restarted, which would reset its countdown; a failed or stopped
    // service may start again.
    if (!isEnabledByUser() || status_ == Status::initializing || status_ == Status::running) return;
    status_ = Status::initializing;
    startedFor = 0;
}

void LocationService::Stop() {
    status_ = Status::stopped;
    // Without a fix, lastData falls back to zero coordinates.
    fix.reset();
}

void LocationService::OnFrameEnd() {
    if (status_ != Status::initializing) return;
    startedFor += Time::unscaledDeltaTime();
    // With fixSeconds at zero or below, the first frame end after Start settles the outcome.
    if (startedFor < fixSeconds) return;
    fix = ParsePosition(positionText);
    if (fix) {
        status_ = Status::running;
        return;
    }
    Log::Error("Location: the locationPosition setting \"", positionText,
               "\" is not \"latitude,longitude\" in degrees on the globe");
    status_ = Status::failed;
}

}  // namespace vantrek
