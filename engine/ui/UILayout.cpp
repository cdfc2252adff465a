#include "engine/ui/UILayout.h"

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UITree.h"

namespace vantrek {

void UILayout::Rebuild(const World& world) {
    std::vector<GameObject*> canvases = UITree::Canvases(world);
    for (GameObject* canvas : canvases)
        FitSizes(*canvas);
    for (GameObject* canvas : canvases)
        ArrangeGroups(*canvas);
}

void UILayout::FitSizes(GameObject& object) {
    for (size_t i = 0; i < object.childCount(); ++i)
        if (object.child(i)->activeInHierarchy()) FitSizes(*object.child(i));
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
}

void UILayout::ArrangeGroups(GameObject& object) {
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->ArrangeChildren();
    for (size_t i = 0; i < object.childCount(); ++i)
        if (object.child(i)->activeInHierarchy()) ArrangeGroups(*object.child(i));
}

}  // namespace vantrek
