#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/MeshShape.h"
#include "game/session/RecordTraits.h"

namespace vantrek {

// One board's look on another model: the shape and colour its deck takes.
struct SetupMeshHoverboard {
    std::string id;
    MeshShape mesh = MeshShape::box;
    Color material = Color::white();

    static constexpr auto recordFields = std::make_tuple(
        RecordField{"id", &SetupMeshHoverboard::id}, RecordField{"mesh", &SetupMeshHoverboard::mesh},
        RecordField{"material", &SetupMeshHoverboard::material});
};

// Gives its parent the look of the selected board (Modules.codeSkisUse) whenever it is switched on; a
// board without an entry leaves the parent as it is.
//
// JSON: {"type": "ChangeMeshHoverboard", "listHoverboard": [{"id": "002", "mesh": "box", "material":
// "#FF0000"}]}
class ChangeMeshHoverboard : public Component {
    VANTREK_COMPONENT(ChangeMeshHoverboard)
    static void Reflect(ClassBuilder<ChangeMeshHoverboard>& t);

    std::vector<SetupMeshHoverboard> listHoverboard;

    void OnEnable() override;
};

// Puts a copy of `objectCheck` under its own object when it is made: how a board model gets its
// ChangeMeshHoverboard.
//
// JSON: {"type": "AddChangeMesh", "objectCheck": "@BoardLook"}
class AddChangeMesh : public Component {
    VANTREK_COMPONENT(AddChangeMesh)
    static void Reflect(ClassBuilder<AddChangeMesh>& t);

    Ref<GameObject> objectCheck;

    void Awake() override;
};

}  // namespace vantrek
