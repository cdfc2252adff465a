/*
 * Answers questions about the drawn interface from the world's UILayout, and gives empty results
 * when the world has none. Graphics and Raycast go through DrawList, which updates the layout
 * before handing out its items. ClipRect works apart from that list, from the object up through
 * its parents.
 */
#include "engine/ui/UITree.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace vantrek {

const std::vector<UIDrawItem>& UITree::DrawList(const World& world) {
    static const std::vector<UIDrawItem> kNothing;
    UILayout* layout = UILayout::Find(world);
    if (!layout) return kNothing;
    layout->Update();
    return layout->drawList();
}

std::vector<GameObject*> UITree::Canvases(const World& world) {
    UILayout* layout = UILayout::Find(world);
    if (!layout) return {};
    layout->Update();
    return layout->canvases();
}

std::vector<Graphic*> UITree::Graphics(const World& world) {
    std::vector<Graphic*> out;
    for (const UIDrawItem& item : DrawList(world))
        out.push_back(item.graphic);
    return out;
}

std::optional<ScreenRect> UITree::ClipRect(const GameObject& object) {
    std::optional<ScreenRect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        ScreenRect r = RectTransform::PlacementOf(*o).rect;
        // The first mask found sets the clip and each further one narrows it: spans 0 to 100 and
        // 50 to 200 leave 50 to 100.
        clip = clip ? clip->Intersect(r) : r;
    }
    return clip;
}

Graphic* UITree::Raycast(const World& world, Vector2 point) {
    const std::vector<UIDrawItem>& items = DrawList(world);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->rect.Contains(point)) continue;
        // A graphic clipped away at the point is passed over, so the one beneath it can still be
        // hit.
        if (it->clip && !it->clip->Contains(point)) continue;
        return it->graphic;
    }
    return nullptr;
}

}  // namespace vantrek
