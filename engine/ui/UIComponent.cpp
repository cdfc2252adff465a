/*
 * Each hook raises the structure version, which makes UILayout collect its nodes again on its next
 * update.
 */
#include "engine/ui/UIComponent.h"

#include "engine/ui/UILayout.h"

namespace vantrek {

void UIComponent::OnEnable() {
    UILayout::NoteStructureChange();
}

void UIComponent::OnDisable() {
    UILayout::NoteStructureChange();
}

void UIComponent::OnDestroy() {
    UILayout::NoteStructureChange();
}

}  // namespace vantrek
