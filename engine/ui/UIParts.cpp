/*
 * Walks an object's components once and sorts them into the slots of a UIParts. KindOf names the
 * kind of each component, from its caches or, for a class it has not met, from the casts in
 * Classify; the kind picks the slot and makes the unchecked cast in TakeFirst valid. Disabled
 * parts are cleared only after the walk, so a disabled first component still hides a later one of
 * its kind.
 */
#include "engine/ui/UIParts.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace vantrek {

namespace {

enum class PartKind { none, rect, element, group, fitter, mask, canvas, scaler, graphic };

// The first cast that succeeds wins, so the order decides for a class that would pass two of them.
// A derived class gets the kind of its base: a VerticalLayoutGroup comes out as group.
PartKind Classify(Component& c) {
    if (dynamic_cast<RectTransform*>(&c)) return PartKind::rect;
    if (dynamic_cast<LayoutElement*>(&c)) return PartKind::element;
    if (dynamic_cast<LayoutGroup*>(&c)) return PartKind::group;
    if (dynamic_cast<ContentSizeFitter*>(&c)) return PartKind::fitter;
    if (dynamic_cast<RectMask2D*>(&c)) return PartKind::mask;
    if (dynamic_cast<Canvas*>(&c)) return PartKind::canvas;
    if (dynamic_cast<CanvasScaler*>(&c)) return PartKind::scaler;
    if (dynamic_cast<Graphic*>(&c)) return PartKind::graphic;
    return PartKind::none;
}

// A class is one kind for good: the casts run once per class, not once per component and frame.
// A small cache by address answers first, as this runs for every component of every UI object.
PartKind KindOf(Component& c) {
    struct Entry {
        const ClassInfo* cls = nullptr;
        PartKind kind = PartKind::none;
    };
    static std::array<Entry, 64> recent;
    static std::unordered_map<const ClassInfo*, PartKind> kinds;
    const ClassInfo* cls = &c.classInfo();
    // The shift drops the low four address bits, which alignment tends to make alike. Classes
    // whose infos lie 1024 bytes apart (64 slots of 16 bytes) share a slot; they overwrite each
    // other there and are answered by the map.
    Entry& slot = recent[(reinterpret_cast<uintptr_t>(cls) >> 4) % recent.size()];
    if (slot.cls == cls) return slot.kind;
    // Classes that are no UI part are stored too, as none, so they do not go through all eight
    // casts again.
    auto [it, added] = kinds.try_emplace(cls, PartKind::none);
    if (added) it->second = Classify(c);
    slot = {cls, it->second};
    return it->second;
}

template <class T>
void TakeFirst(T*& slot, Component& c) {
    if (!slot) slot = static_cast<T*>(&c);
}

template <class T>
void DropDisabled(T*& slot) {
    if (slot && !slot->enabled()) slot = nullptr;
}

}  // namespace

UIParts UIParts::Of(const GameObject& object) {
    thread_local std::vector<Graphic*> ignored;
    // The other overload only appends, so without this the list would grow with each call.
    ignored.clear();
    return Of(object, ignored);
}

UIParts UIParts::Of(const GameObject& object, std::vector<Graphic*>& graphics) {
    UIParts parts;
    for (const auto& owned : object.components()) {
        Component& c = *owned;
        // Skipped before it can claim a slot, so a live component of the same kind further on is
        // found.
        if (c.destroyPending()) continue;
        switch (KindOf(c)) {
            case PartKind::rect:
                TakeFirst(parts.rect, c);
                break;
            case PartKind::element:
                TakeFirst(parts.element, c);
                break;
            case PartKind::group:
                TakeFirst(parts.group, c);
                break;
            case PartKind::fitter:
                TakeFirst(parts.fitter, c);
                break;
            case PartKind::mask:
                TakeFirst(parts.mask, c);
                break;
            case PartKind::canvas:
                TakeFirst(parts.canvas, c);
                break;
            case PartKind::scaler:
                TakeFirst(parts.scaler, c);
                break;
            case PartKind::graphic:
                if (c.enabled()) graphics.push_back(static_cast<Graphic*>(&c));
                break;
            case PartKind::none:
                break;
        }
    }
    // With a disabled LayoutElement followed by an enabled one, element ends up null, not the
    // second. Testing enabled() inside the loop would change that.
    DropDisabled(parts.element);
    DropDisabled(parts.group);
    DropDisabled(parts.fitter);
    DropDisabled(parts.mask);
    DropDisabled(parts.scaler);
    return parts;
}

}  // namespace vantrek
