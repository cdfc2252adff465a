/*
 * Holds the pending reminders in memory and mirrors them in a JSON file, so they survive a
 * restart. The constructor reads the file once; after that the list in memory leads, and Schedule,
 * Cancel and OnFrameEnd rewrite the whole file when they change it. OnFrameEnd compares due
 * moments with the clock, hands due entries to the presenter, then removes them or moves them on.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace vantrek {

namespace {

// Without a current device a default clock answers, so reminders can be timed outside a running
// device.
LocalDateTime Now() {
    if (Device* device = Device::Current()) return device->clock().Now();
    return DeviceClock{}.Now();
}

Json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"colour", n.colour},
            {"sound", n.sound},
            {"vibrate", n.vibrate},
            {"lights", n.lights},
            {"largeIcon", n.largeIcon},
            {"due", n.due.ToString()},
            {"repeatSeconds", n.repeatSeconds}};
}

LocalNotification FromJson(const Json& j) {
    LocalNotification n;
    n.id = j.at("id").get<int>();
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.colour = j.at("colour").get<std::array<int, 4>>();
    n.sound = j.at("sound").get<bool>();
    n.vibrate = j.at("vibrate").get<bool>();
    n.lights = j.at("lights").get<bool>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    // Throwing here makes an unreadable moment fail like a missing key: both end in Load's catch.
    auto due = LocalDateTime::Parse(j.at("due").get<std::string>());
    if (!due) throw std::invalid_argument("a due moment that is not a date and time");
    n.due = *due;
    n.repeatSeconds = j.at("repeatSeconds").get<int>();
    return n;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path dataDirectory)
    : file(std::move(dataDirectory) / fileName) {
    Load();
}

LocalNotifications* LocalNotifications::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<LocalNotifications>() : nullptr;
}

void LocalNotifications::Schedule(LocalNotification notification, std::chrono::seconds delay,
                                  std::chrono::seconds repeat) {
    // Dropping the old entry first keeps ids unique in the list, which lets Cancel work by id
    // alone.
    std::erase_if(entries, [&](const LocalNotification& n) { return n.id == notification.id; });
    // A delay of zero or less is already due at the next frame end.
    notification.due = LocalDateTime::FromSeconds(Now().ToSeconds() + delay);
    notification.repeatSeconds = static_cast<int>(std::max<std::chrono::seconds::rep>(repeat.count(), 0));
    entries.push_back(std::move(notification));
    Keep();
}

void LocalNotifications::Cancel(int id) {
    // An unknown id changes nothing, so the file is not rewritten.
    if (std::erase_if(entries, [id](const LocalNotification& n) { return n.id == id; }) > 0) Keep();
}

void LocalNotifications::OnFrameEnd() {
    // Read once, so all entries of this pass are judged against the same moment.
    const auto now = Now().ToSeconds();
    bool changed = false;
    for (std::size_t i = 0; i < entries.size();) {
        LocalNotification& entry = entries[i];
        if (entry.due.ToSeconds() > now) {
            ++i;
            continue;
        }
        changed = true;
        if (presenter) presenter(entry);
        if (entry.repeatSeconds <= 0) {
            // Erasing moves the next entry into slot i, so i must not advance here.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const std::chrono::seconds interval{entry.repeatSeconds};
        // Whole intervals already passed are skipped while the rhythm is kept: due at 100 s,
        // interval 60 and now 250 give missed = 2 and a new due of 280. The result is later than
        // now, so the entry shows once per pass.
        const auto missed = (now - entry.due.ToSeconds()) / interval;
        entry.due = LocalDateTime::FromSeconds(entry.due.ToSeconds() + (missed + 1) * interval);
        ++i;
    }
    if (changed) Keep();
}

void LocalNotifications::Load() {
    std::ifstream in{file};
    // No file means nothing was kept yet, and the list starts empty.
    if (!in) return;
    try {
        Json list = Json::parse(in);
        for (const Json& j : list)
            entries.push_back(FromJson(j));
    } catch (const std::exception& e) {
        // One bad entry discards those read before it too; the file itself stays until the next
        // Keep.
        entries.clear();
        Log::Warning("Notifications: ", file, " cannot be read (", e.what(), "); no reminder is pending");
    }
}

void LocalNotifications::Keep() const {
    Json list = Json::array();
    for (const LocalNotification& n : entries)
        list.push_back(ToJson(n));
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Written beside and renamed into place, so a crash leaves the old schedule or the new, never half.
    std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out{partial, std::ios::trunc};
        out << list.dump(2) << '\n';
        // Flushing exposes a failed write before the rename, so a truncated file does not replace
        // the old schedule. The block closes the stream first.
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(partial, file, error);
    if (error) Log::Error("Notifications: cannot keep the schedule in ", file, " (", error.message(), ")");
}

}  // namespace vantrek
