/*
 * Restyles a model after the selected board, using two components. AddChangeMesh instantiates its
 * template under its own object, and a ChangeMeshHoverboard on that copy then changes the renderer
 * one level up. The selection is read in OnEnable only, so a later change of it shows the next
 * time the object is enabled.
 */
#include "game/progression/ChangeMeshHoverboard.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ChangeMeshHoverboard);
VANTREK_REGISTER_COMPONENT(AddChangeMesh);

void ChangeMeshHoverboard::Reflect(ClassBuilder<ChangeMeshHoverboard>& t) {
    t.Field("listHoverboard", &ChangeMeshHoverboard::listHoverboard);
}

void ChangeMeshHoverboard::OnEnable() {
    GameObject* parent = gameObject().parent();
    MeshRenderer* renderer = parent ? parent->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) return;
    // The first entry with a matching id wins; a later duplicate has no effect.
    const auto entry =
        std::find_if(listHoverboard.begin(), listHoverboard.end(),
                     [](const SetupMeshHoverboard& e) { return e.id == Modules::codeSkisUse; });
    if (entry == listHoverboard.end()) return;
    renderer->shape = entry->mesh;
    renderer->color = entry->material;
}

void AddChangeMesh::Reflect(ClassBuilder<AddChangeMesh>& t) {
    t.Field("objectCheck", &AddChangeMesh::objectCheck);
}

void AddChangeMesh::Awake() {
    if (const GameObject* original = objectCheck.Get()) world().Instantiate(*original, &gameObject());
}

}  // namespace vantrek
