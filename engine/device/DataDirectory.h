#pragma once

#include <filesystem>

namespace vantrek {

// Where the game keeps what it writes (preferences, the device identifier): $XDG_DATA_HOME/vantrek, or
// ~/.local/share/vantrek when that is not set, as the desktop's base-directory convention asks.
class DataDirectory {
  public:
    static std::filesystem::path Default();
    // A fresh folder of its own under the system's temporary folder, for data nobody keeps (the
    // simulator's, a replay's); the caller removes it.
    static std::filesystem::path MakeTemporary();
};

}  // namespace vantrek
