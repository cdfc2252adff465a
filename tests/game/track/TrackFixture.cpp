/*
 * Sets up a small track for tests and reads back what it shows. Segment templates are registered
 * first, then BuildTrack hands them to a pool together with the scenes, runs the world until the
 * pool is full, and puts the generator on a camera. Frames moves the world on after that.
 * VisibleCodes, VisibleZ and Slots read through `pool` and `track`, which are null until
 * BuildTrack has run, so that call must come first.
 */
#include "tests/game/track/TrackFixture.h"

#include "game/session/Modules.h"

namespace vantrek::test {

TrackFixture::TrackFixture() {
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
}

GameObject* TrackFixture::AddSegmentTemplate(const SegmentSpec& spec) {
    GameObject* segment = world.CreateObject(spec.code, &world.templateRoot());
    auto* info = segment->AddComponent<TerrainInformation>();
    info->codeTerrain = spec.code;
    info->lengthTerrain = spec.length;
    info->supportMenu = spec.supportMenu;
    info->listTerrainRan = spec.alternates;
    info->percentRan = spec.percentRan;
    templates.emplace_back(segment);
    return segment;
}

void TrackFixture::BuildTrack(const std::vector<std::vector<std::string>>& scenes, std::vector<int> normal,
                              std::vector<int> bonus) {
    GameObject* poolObject = world.CreateObject("PoolTerrains");
    pool = poolObject->AddComponent<CreatePoolTerrains>();
    pool->listTypeTerrain = templates;
    for (const auto& codes : scenes)
        pool->listSceneTerrain.push_back(ListCodeTerrain{codes});
    Modules::poolTerrains = poolObject;
    pool->CallStart();
    // One frame lasts one fixed step here. The loop ends only when runTime reaches totalObject, so
    // a pool that stops counting short of it hangs the test.
    while (pool->runTime < pool->totalObject)
        world.Frame(Time::fixedDeltaTime());
    GameObject* camera = world.CreateObject("MainCamera");
    track = camera->AddComponent<TerrainController>();
    track->listIndexScenesNormal = std::move(normal);
    track->listIndexScenesBonus = std::move(bonus);
}

void TrackFixture::Frames(int count) {
    // Each frame is 1/60 s, so Frames(60) moves the world on by one second.
    for (int i = 0; i < count; ++i)
        world.Frame(1.0 / 60.0);
}

std::vector<std::string> TrackFixture::VisibleCodes() const {
    std::vector<std::string> codes;
    // VisibleZ walks the same list, so equal indices in both results mean the same segment as long
    // as no frame runs between the two calls.
    for (const Ref<GameObject>& segment : track->listShowTerrain)
        codes.push_back(segment->GetComponent<TerrainInformation>()->codeTerrain);
    return codes;
}

std::vector<float> TrackFixture::VisibleZ() const {
    std::vector<float> z;
    for (const Ref<GameObject>& segment : track->listShowTerrain)
        z.push_back(segment->transform.position().z);
    return z;
}

const std::vector<Ref<GameObject>>& TrackFixture::Slots(int scene) const {
    return pool->listUseTerrain[static_cast<size_t>(scene)].listTerrain;
}

}  // namespace vantrek::test
