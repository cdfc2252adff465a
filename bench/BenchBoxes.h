#pragma once

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace vantrek {

// A solid box of the given place and scale, the building block of the benchmarks' worlds.
inline GameObject* AddBox(World& world, const char* name, Vector3 position, Vector3 scale,
                          GameObject* parent) {
    GameObject* g = world.CreateObject(name, parent);
    g->transform.localPosition = position;
    g->transform.localScale = scale;
    g->AddComponent<BoxCollider>();
    return g;
}

}  // namespace vantrek
