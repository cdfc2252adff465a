#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantrek {

// Where the game's own read-only data lives (content, sounds, images: each a folder of that name).
// An installed program finds them beside itself, in <prefix>/share/vantrek next to <prefix>/bin, or in the
// data folder of the prefix it was configured for; a program of the build tree reads the build's own
// folders. VANTREK_DATA_DIR in the environment names another folder holding them, and is then the only
// place looked at.
class GameData {
  public:
    // The folder `name` (such as "content"); throws std::runtime_error naming every place looked at when
    // none holds it.
    static std::filesystem::path Folder(const std::string& name);
    // The places looked at for `name`, in order.
    static std::vector<std::filesystem::path> Candidates(const std::string& name);
};

}  // namespace vantrek
