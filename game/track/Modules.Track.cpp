/*
 * Copies the current track's position and its list of codes into the session fields, then saves
 * them.
 */
#include <cmath>

#include "game/session/Modules.h"
#include "game/track/TerrainController.h"

namespace vantrek {

void Modules::UpdateIndexRunTerrain() {
    TerrainController* track = TerrainController::Current();
    if (!track) return;
    Vector4 point = track->GetPointRunTerrain();
    // A slot that rounds below zero leaves the earlier values and their saves untouched. Rounding
    // matters because the indices arrive as floats: 2.9999 becomes 3, where a plain cast would
    // give 2.
    if (std::nearbyint(point.y) < 0) return;
    indexTypeTerrain = static_cast<int>(std::nearbyint(point.x));
    indexRunTerrain = static_cast<int>(std::nearbyint(point.y));
    pointRunTerrain = point.z;
    pointHeroTerrain = point.w;
    listCodeTerrain = track->listCodeTerrain;
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

}  // namespace vantrek
