/*
 * Small stateless helpers for the rest of the session: conversions, power-up durations, and
 * operations on the object tree. The tree helpers search by name, so an item model attached under
 * a bone by SetModelUseItem is later found, hidden or destroyed through the name it was given.
 * Missing objects end a call early with null or no effect.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/session/ItemAddHero.h"
#include "game/session/Modules.h"

namespace vantrek {

int Modules::SecondsToTimePerFrame(int seconds) {
    // The fixed step is not exact in binary, so 3 s would come out a hair above 150 steps without the
    // tolerance and round up to 151.
    constexpr double kTolerance = 1e-9;
    // Rounds up, so a duration that falls between two steps lasts until the later one.
    return static_cast<int>(std::ceil(seconds / Clock::kFixedDeltaTime - kTolerance));
}

// Each digit shifts the result one decimal place: "407" runs through 4, 40 and 407. An empty
// string gives 0.
int Modules::IntParseFast(const std::string& value) {
    // Unsigned so that a too long text wraps instead of overflowing; callers only pass our own digits.
    unsigned result = 0;
    for (char c : value)
        result = result * 10u + static_cast<unsigned>(c - '0');
    return static_cast<int>(result);
}

// The skis values are loaded first and stay in force for a type without a case. Both bounds move
// by the same amount: a magnet at level 2 with the default 3 per level goes from {5, 10} to {11,
// 16}.
Vector2 Modules::GetTimeItemUse(TypeItems codeItem) {
    Vector2 bounds = timeUseSkis;
    int level = levelUpgradeSkis;
    switch (codeItem) {
        case TypeItems::sneaker:
            bounds = timeUsePower, level = levelUpgradePower;
            break;
        case TypeItems::magnet:
            bounds = timeUseMagnet, level = levelUpgradeMagnet;
            break;
        case TypeItems::jetpack:
            bounds = timeUseRocket, level = levelUpgradeRocket;
            break;
        case TypeItems::xpoint:
            bounds = timeUseXPoint, level = levelUpgradeXPoint;
            break;
        case TypeItems::hoverbike:
            bounds = timeUseCable, level = levelUpgradeCable;
            break;
        default:
            break;
    }
    const float add = timeAddPerLevel * static_cast<float>(level);
    return {bounds.x + add, bounds.y + add};
}

// Depth first: a child's whole branch is searched before its next sibling, so with duplicate names
// the first in that order wins. The starting object itself is not compared.
GameObject* Modules::GetChildGameObject(GameObject* obj, const std::string& name) {
    if (!obj) return nullptr;
    for (GameObject* child : obj->children()) {
        if (child->name == name) return child;
        if (GameObject* found = GetChildGameObject(child, name)) return found;
    }
    return nullptr;
}

void Modules::SetLayer(GameObject* parent, const std::string& layerName, bool includeChildren) {
    if (!parent) return;
    const int layer = Layers::NameToLayer(layerName);
    // Checked before anything is assigned, so an unknown name leaves the whole branch on its old
    // layers.
    if (layer < 0) {
        Log::Warning("SetLayer: no layer named '", layerName, "'");
        return;
    }
    parent->layer = layer;
    if (!includeChildren) return;
    for (GameObject* child : parent->children())
        SetLayer(child, layerName, true);
}

void Modules::SetAllRenderer(Transform* tran, const TextList& nameStop, bool status) {
    if (!tran) return;
    GameObject& object = tran->gameObject();
    for (MeshRenderer* renderer : object.GetComponents<MeshRenderer>())
        renderer->SetEnabled(status);
    for (GameObject* child : object.children()) {
        // A listed name cuts off the entire branch below it, not just that one object.
        if (std::find(nameStop.begin(), nameStop.end(), child->name) == nameStop.end())
            SetAllRenderer(&child->transform, nameStop, status);
    }
}

GameObject* Modules::SetModelUseItem(Transform* tran, const std::string& codeBody, GameObject* itemAdd,
                                     const std::string& nameItem, bool autoScale) {
    if (!tran || !itemAdd) return nullptr;
    const ItemAddHero* setup = itemAdd->GetComponent<ItemAddHero>();
    if (!setup) return nullptr;
    const auto entry = std::find_if(setup->setupItem.begin(), setup->setupItem.end(),
                                    [&](const SetupItemBody& body) { return body.codeBody == codeBody; });
    if (entry == setup->setupItem.end()) return nullptr;
    // The bone is looked up before the copy is made, so a body without that bone leaves no stray
    // model in the world.
    GameObject* bone = GetChildGameObject(&tran->gameObject(), entry->nameBoneAdd);
    if (!bone) return nullptr;

    GameObject* copy = itemAdd->world().Instantiate(*itemAdd, nullptr, bone->transform.position(), true);
    // This name is the only handle RemoveModelUseItem and HideModelUseItem have on the copy.
    copy->name = nameItem;
    copy->transform.SetRotation(Quaternion::identity());
    copy->SetParent(bone, true);
    // The pose is relative to the bone, so it has to be written after SetParent.
    copy->transform.localPosition = entry->localPoint;
    copy->transform.localRotation = Quaternion::Euler(entry->localAngle);
    if (autoScale) {
        Vector3& scale = copy->transform.localScale;
        // Multiplies the model's own scale instead of replacing it: 2 with an entry of 0.5 becomes
        // 1.
        scale = {scale.x * entry->localScale.x, scale.y * entry->localScale.y, scale.z * entry->localScale.z};
    }
    return copy;
}

void Modules::RemoveModelUseItem(Transform* tran, const std::string& nameItem) {
    if (!tran) return;
    if (GameObject* item = GetChildGameObject(&tran->gameObject(), nameItem)) item->world().Destroy(item);
}

GameObject* Modules::HideModelUseItem(Transform* tran, const std::string& nameItem) {
    if (!tran) return nullptr;
    GameObject* item = GetChildGameObject(&tran->gameObject(), nameItem);
    if (item) item->SetActive(false);
    return item;
}

}  // namespace vantrek
