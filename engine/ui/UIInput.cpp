/*
 * Turns sampled pointer and keyboard input into calls on UI handlers, once per frame. A press
 * picks a press target and a drag target from the same raycast hit; both are kept until End clears
 * them, and holds and the release go to them wherever the pointer is. Down, hold and up are tested
 * in that order, so one frame can carry a whole tap.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerPressHandler.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITree.h"

namespace vantrek {

namespace {

// The nearest live, enabled component of kind H on the object or above it.
template <class H>
Component* HandlerFor(const GameObject* object) {
    for (; object; object = object->parent())
        for (const auto& c : object->components())
            if (!c->destroyPending() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

template <class H>
H* Live(const Ref<Component>& target) {
    // Targets are checked again at each use, since an earlier callback may have disabled or
    // removed them; null then skips the call.
    Component* c = target.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

}  // namespace

Component* UIInput::PressTargetAt(const World& world, Vector2 point) {
    Graphic* hit = UITree::Raycast(world, point);
    return hit ? HandlerFor<PointerPressHandler>(&hit->gameObject()) : nullptr;
}

InputField* UIInput::focusedField() const {
    // A disabled field is only hidden here. The reference stays, so the field has focus again once
    // enabled, unless focus moved meanwhile.
    InputField* f = focused_.Get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UIInput::Focus(InputField* field) {
    // The old field's flag is cleared first, so focus moved through here leaves one field flagged.
    if (InputField* old = focused_.Get(); old && old != field) old->focused_ = false;
    focused_ = Ref<InputField>(field);
    if (field) field->focused_ = true;
}

float UIInput::DragThresholdPixels() const {
    return kDragThreshold * Screen::ReferenceScale();
}

void UIInput::OnFrameBegin() {
    const World& world = *World::Current();
    // Only a press and a hold read rectangles here (the layout itself runs at the end of the frame).
    if (!layout_) layout_ = UILayout::Find(world);
    if (layout_ && (pressActive_ || Input::GetPointerDown())) layout_->Update();
    if (!Input::inputString().empty())
        if (InputField* field = focusedField()) field->Type(Input::inputString());

    Vector2 p = Input::pointerPosition();
    if (Input::GetPointerDown()) {
        // Runs before Press overwrites the targets and positions, so the old handlers still get
        // their ending.
        if (pressActive_) Cancel();
        Press(world, p);
    }
    if (pressActive_ && Input::GetPointer()) Hold(p);
    if (pressActive_ && Input::GetPointerUp()) Release(world, p);
    // Stored after routing, so the delta in Hold and Release is the movement since the previous
    // frame.
    lastPosition_ = p;
}

void UIInput::Press(const World& world, Vector2 p) {
    Graphic* hit = UITree::Raycast(world, p);
    const GameObject* object = hit ? &hit->gameObject() : nullptr;
    pressTarget_ = Ref<Component>(HandlerFor<PointerPressHandler>(object));
    dragTarget_ = Ref<Component>(HandlerFor<PointerDragHandler>(object));
    pressActive_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    // Focus is dropped before OnPointerDown, so a handler that takes focus in that call keeps it.
    if (focused_ && pressTarget_.Get() != focused_.Get()) Focus(nullptr);

    PointerEvent e{p, p, {}};
    if (auto* h = Live<PointerPressHandler>(pressTarget_)) h->OnPointerDown(e);
    if (auto* d = Live<PointerDragHandler>(dragTarget_)) d->OnPotentialDrag(e);
}

void UIInput::Hold(Vector2 p) {
    PointerEvent e{p, pressPosition_, p - lastPosition_};
    auto* drag = Live<PointerDragHandler>(dragTarget_);
    // Distance is measured from the press point, not summed along the path. At a reference scale
    // of 2 the threshold is 20 screen pixels.
    if (drag && !dragging_ && (p - pressPosition_).magnitude() >= DragThresholdPixels()) {
        dragging_ = true;
        Component* press = pressTarget_.Get();
        // When the drag belongs to another object, such as a list around a button, the press ends
        // with an up and its target is forgotten, so no click follows. On the same object both
        // handlers stay active and a click is still possible.
        if (press && &press->gameObject() != &dragTarget_->gameObject()) {
            if (auto* h = Live<PointerPressHandler>(pressTarget_)) h->OnPointerUp(e);
            pressTarget_ = nullptr;
        }
        drag->OnBeginDrag(e);
    }
    if (auto* h = Live<PointerPressHandler>(pressTarget_)) h->OnPointerHold(e);
    if (dragging_)
        if (auto* d = Live<PointerDragHandler>(dragTarget_)) d->OnDrag(e);
}

void UIInput::Release(const World& world, Vector2 p) {
    // Two nulls also compare equal, for a release over nothing after a press on nothing, but End
    // then finds no live target to click.
    bool overPressed = PressTargetAt(world, p) == pressTarget_.Get();
    End({p, pressPosition_, p - lastPosition_}, overPressed);
}

// A new press while one is still held (a second finger, or a lost release): the old one ends
// without a click.
void UIInput::Cancel() {
    End({lastPosition_, pressPosition_, {}}, false);
}

void UIInput::End(const PointerEvent& e, bool click) {
    // The drag ends first, then the press gets its up and, last, its click. The state is reset
    // after these calls.
    if (dragging_)
        if (auto* d = Live<PointerDragHandler>(dragTarget_)) d->OnEndDrag(e);
    if (auto* h = Live<PointerPressHandler>(pressTarget_)) {
        h->OnPointerUp(e);
        if (click) h->OnPointerClick(e);
    }
    pressActive_ = dragging_ = false;
    pressTarget_ = dragTarget_ = nullptr;
}

}  // namespace vantrek
