#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace vantrek {

// Shows a local notification through the desktop's notification service (freedesktop notifications on
// the session bus), by starting `gdbus` with an argument vector: nothing in a title or text can become
// a command. Available only when there is a session bus and gdbus is installed.
class DesktopNotifier {
  public:
    // The presenter for LocalNotifications, or nullopt when the desktop has no notification service.
    static std::optional<LocalNotifications::Presenter> Find(std::string appName);

    // The whole command line of one Notify call, the program first.
    static std::vector<std::string> NotifyArguments(const std::string& appName, const LocalNotification& n);
    // A text in the bus's typed-value notation, quoted and escaped, so gdbus takes it as the text itself.
    static std::string QuotedText(const std::string& text);
};

}  // namespace vantrek
