#pragma once

#include <filesystem>

namespace vantrek {

// Where the game keeps what it writes (preferences, the device identifier): $XDG_DATA_HOME/vantrek, or
// ~/.local/share/vantrek when that is not set, as the desktop's base-directory convention asks.
class DataDirectory {
  public:
    static std::filesystem::path Default();
};

}  // namespace vantrek
