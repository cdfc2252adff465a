#pragma once

#include <filesystem>
#include <memory>

namespace vantrek {

class World;
class Device;
class AudioBackend;

// Adds every platform service a running game needs to `world`: the device (kept in `dataDir`), the
// preference store, web requests, local notifications (shown nowhere until
// the program gives them a presenter), the house-ad network, the location service, the social network,
// the link to the room relay, physics, animation, UI pointer routing and audio through `audio`. Returns the
// device so that the program can name it, set its language or its clock.
Device& InstallEngineServices(World& world, const std::filesystem::path& dataDir,
                              std::unique_ptr<AudioBackend> audio);

}  // namespace vantrek
