#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/LocalDateTime.h"

namespace vantrek {

// A reminder the game leaves for its player, as a phone's local notifications carry it.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::array<int, 4> colour{255, 255, 255, 255};  // accent, red green blue alpha 0 to 255
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon;
    LocalDateTime due;
    int repeatSeconds = 0;  // 0: shown once
    bool operator==(const LocalNotification&) const = default;
};

// The game's local notifications: scheduled and cancelled by id and kept in the data directory, so a
// schedule outlives the process. At each frame end the due ones go to the presenter (the desktop's
// notification service, when there is one; without a presenter they pass unseen); a repeating one then
// waits a whole interval from its due moment, one that falls due again and again while nobody ran the
// game shows once. Times are the device clock's.
class LocalNotifications : public EngineSystem {
  public:
    static constexpr const char* fileName = "notifications.json";
    using Presenter = std::function<void(const LocalNotification&)>;

    explicit LocalNotifications(std::filesystem::path dataDirectory);

    // The notifications of the running world, or null.
    static LocalNotifications* Current();

    // Replaces any notification with the same id. A repeat of zero or less shows once.
    void Schedule(LocalNotification notification, std::chrono::seconds delay,
                  std::chrono::seconds repeat = std::chrono::seconds{0});
    void Cancel(int id);
    const std::vector<LocalNotification>& pending() const { return entries; }

    void SetPresenter(Presenter shown) { presenter = std::move(shown); }

    void OnFrameEnd() override;

  private:
    void Load();
    void Keep() const;

    std::filesystem::path file;
    std::vector<LocalNotification> entries;
    Presenter presenter;
};

}  // namespace vantrek
