#include "engine/ui/UILayout.h"

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace vantrek {

void UILayout::Rebuild(const World& world) {
    for (const auto& root : world.roots())
        if (root->activeInHierarchy()) FitSizes(*root);
    for (const auto& root : world.roots())
        if (root->activeInHierarchy()) ArrangeGroups(*root);
}

void UILayout::FitSizes(GameObject& object) {
    for (GameObject* child : object.children())
        if (child->activeInHierarchy()) FitSizes(*child);
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
}

void UILayout::ArrangeGroups(GameObject& object) {
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->ArrangeChildren();
    for (GameObject* child : object.children())
        if (child->activeInHierarchy()) ArrangeGroups(*child);
}

}  // namespace vantrek
