#pragma once

#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace vantrek {

// Where the device is, as a phone's location service reports it. A desktop has no receiver, so the
// position comes from the `locationPosition` setting ("latitude,longitude" in degrees; empty, the
// default, means the player has not allowed location access). Like a receiver, the service needs a
// moment to find its fix once started: it reports `initializing` for `locationFixSeconds` of real time,
// then `running` with the position, or `failed` when the setting is not a position on the globe.
class LocationService : public EngineSystem {
  public:
    enum class Status { stopped, initializing, running, failed };

    struct Position {
        float latitude = 0;
        float longitude = 0;
    };

    // `position` is the setting's text; `fixSeconds` how long a start takes.
    LocationService(std::string position, double fixSeconds);
    // From the locationPosition and locationFixSeconds settings.
    static LocationService FromSettings();

    // The service of the running world, or null.
    static LocationService* Current();

    bool isEnabledByUser() const { return !positionText.empty(); }
    Status status() const { return status_; }
    void Start();
    void Stop();
    // The last fix; only meaningful while running.
    Position lastData() const { return fix.value_or(Position{}); }

    // "48.85,2.35" → a position; nothing for anything else, including numbers off the globe.
    static std::optional<Position> ParsePosition(const std::string& text);

    void OnFrameEnd() override;

  private:
    std::string positionText;
    double fixSeconds;
    Status status_ = Status::stopped;
    double startedFor = 0;
    std::optional<Position> fix;
};

}  // namespace vantrek
