/*
 * Fills a world with its engine systems in one pass. The device, the preference store and the
 * notifications share one data directory, while the ad, location and social systems read their
 * settings during the call, so those must be in place before it.
 */
#include "engine/services/EngineServices.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/HouseAds.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocationService.h"
#include "engine/services/RealtimeService.h"
#include "engine/services/SocialNetwork.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UIInput.h"
#include "engine/web/WebClient.h"

namespace vantrek {

Device& InstallEngineServices(World& world, const std::filesystem::path& dataDir,
                              std::unique_ptr<AudioBackend> audio) {
    // Missing parents are created and an existing directory is accepted; a failure throws before
    // the world has been given a system.
    std::filesystem::create_directories(dataDir);
    auto device = std::make_unique<Device>(dataDir);
    // Taken before the pointer is moved into the world, since device cannot reach the object
    // afterwards.
    Device& installed = *device;
    world.AddSystem(std::move(device));
    world.AddSystem(std::make_unique<PreferenceStore>(dataDir));
    world.AddSystem(std::make_unique<WebClient>());
    world.AddSystem(std::make_unique<LocalNotifications>(dataDir));
    world.AddSystem(std::make_unique<HouseAdNetwork>(HouseAdSettings::FromSettings()));
    world.AddSystem(std::make_unique<LocationService>(LocationService::FromSettings()));
    world.AddSystem(std::make_unique<SocialNetwork>(SocialNetworkSettings::FromSettings()));
    world.AddSystem(std::make_unique<RealtimeService>(MakeRelayTransport()));
    PhysicsWorld::Install(world);
    AnimationSystem::Install(world);
    world.AddSystem(std::make_unique<UIInput>());
    world.AddSystem(std::make_unique<AudioSystem>(std::move(audio)));
    return installed;
}

}  // namespace vantrek
