#include "engine/ui/UITree.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace vantrek {

void UITree::CollectCanvases(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back(&object);
        return;
    }
    for (size_t i = 0; i < object.childCount(); ++i)
        CollectCanvases(*object.child(i), out);
}

void UITree::CollectGraphics(GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (size_t i = 0; i < object.childCount(); ++i)
        CollectGraphics(*object.child(i), out);
}

std::vector<GameObject*> UITree::Canvases(const World& world) {
    std::vector<GameObject*> canvases;
    for (const auto& root : world.roots())
        CollectCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    return canvases;
}

std::vector<Graphic*> UITree::Graphics(const World& world) {
    std::vector<Graphic*> out;
    for (GameObject* canvas : Canvases(world))
        CollectGraphics(*canvas, out);
    return out;
}

std::optional<ScreenRect> UITree::ClipRect(const GameObject& object) {
    std::optional<ScreenRect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        ScreenRect r = RectTransform::PlacementOf(*o).rect;
        clip = clip ? clip->Intersect(r) : r;
    }
    return clip;
}

Graphic* UITree::Raycast(const World& world, Vector2 point) {
    std::vector<Graphic*> graphics = Graphics(world);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->worldRect().Contains(point)) continue;
        std::optional<ScreenRect> clip = ClipRect(g->gameObject());
        if (clip && !clip->Contains(point)) continue;
        return g;
    }
    return nullptr;
}

}  // namespace vantrek
