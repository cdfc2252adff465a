#pragma once

#include <string>
#include <vector>

#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {

// A track without the game around it: segment templates made here (plain boxes of a given code and
// length), a pool built from scene sequences, and the generator on a camera. The session starts in
// a run (`play`, tutorial done) unless a test says otherwise.
class TrackFixture : public GameStateFixture {
  protected:
    TrackFixture();

    struct SegmentSpec {
        std::string code;
        float length = 10;
        bool supportMenu = true;
        std::vector<std::string> alternates = {};
        int percentRan = 0;
    };

    GameObject* AddSegmentTemplate(const SegmentSpec& spec);
    // Builds the pool from the scenes' code sequences, one instance a physics step, and puts the
    // generator on a camera with the given normal and bonus scenes.
    void BuildTrack(const std::vector<std::vector<std::string>>& scenes, std::vector<int> normal,
                    std::vector<int> bonus = {});
    void Frames(int count);

    std::vector<std::string> VisibleCodes() const;
    std::vector<float> VisibleZ() const;
    const std::vector<Ref<GameObject>>& Slots(int scene) const;

    CreatePoolTerrains* pool = nullptr;
    TerrainController* track = nullptr;
    std::vector<Ref<GameObject>> templates;
};

}  // namespace vantrek::test
