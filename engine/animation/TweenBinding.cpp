/*
 * Finds what a tween changes, then reads and writes it as a list of floats. Bind must succeed
 * before Read or Write is used; it tries the whole path, so a wrong name is logged when binding
 * and not at each write. Transform values are reached directly. Component fields go through Json:
 * the whole field is fetched, Part finds the slot inside it, and Write sets the whole field back.
 */
#include "engine/animation/TweenBinding.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vantrek {

namespace {

std::vector<float> FromVector(Vector3 v) {
    return {v.x, v.y, v.z};
}

// Needs at least three values, so a tween of position, rotation or scale must give three in `to`.
Vector3 ToVector(const std::vector<float>& f) {
    return {f[0], f[1], f[2]};
}

}  // namespace

bool TweenBinding::Bind(GameObject& machineObject, const StateTween& tween) {
    // Only the address is kept, so the tween must outlive the binding.
    tween_ = &tween;
    GameObject* target = tween.target.empty() ? &machineObject : machineObject.Find(tween.target);
    target_ = target;
    if (!target) {
        Log::Error("Animator on ", machineObject.Path(), ": no object '", tween.target, "' to tween");
        return false;
    }
    if (tween.property != StateTween::Property::field) return true;
    Component* component = target->GetComponent(tween.component);
    field_ = component ? component->classInfo().FindField(tween.field) : nullptr;
    component_ = component;
    if (!field_) {
        Log::Error("Animator on ", machineObject.Path(), ": ", target->Path(), " has no field ",
                   tween.component, ".", tween.field);
        return false;
    }
    Json whole = field_->get(component);
    // A trial of the path. The pointer is not kept, because it leads into `whole`, which ends with
    // this call.
    if (!Part(whole)) {
        Log::Error("Animator on ", machineObject.Path(), ": ", tween.component, ".", tween.field,
                   " has no such part to tween");
        return false;
    }
    return true;
}

Json* TweenBinding::Part(Json& whole) const {
    // Vectors and colours are lists; their parts go by the letters of the record or by index.
    static const std::string kLetters = "xyzwrgba";
    Json* current = &whole;
    for (const std::string& part : tween_->parts) {
        if (current->is_object()) {
            if (!current->contains(part)) return nullptr;
            current = &(*current)[part];
            continue;
        }
        if (!current->is_array()) return nullptr;
        size_t letter = part.size() == 1 ? kLetters.find(part[0]) : std::string::npos;
        // In kLetters x, y, z, w stand at 0 to 3 and r, g, b, a at 4 to 7, so modulo 4 turns "g"
        // into 1 and "a" into 3. Digits are the index itself; other text gives size(), which the
        // check below turns down.
        size_t index = letter != std::string::npos                                 ? letter % 4
                       : part.find_first_not_of("0123456789") == std::string::npos ? std::stoul(part)
                                                                                   : current->size();
        if (index >= current->size()) return nullptr;
        current = &(*current)[index];
    }
    return current;
}

std::vector<float> TweenBinding::Read() const {
    GameObject* target = target_.Get();
    // Falling back to `to` makes start and end equal, so the tween would move nothing.
    if (!target) return tween_->to;
    switch (tween_->property) {
        case StateTween::Property::position:
            return FromVector(target->transform.localPosition);
        case StateTween::Property::rotation:
            return FromVector(target->transform.localEulerAngles());
        case StateTween::Property::scale:
            return FromVector(target->transform.localScale);
        case StateTween::Property::field:
            break;
    }
    Component* component = component_.Get();
    if (!component) return tween_->to;
    Json whole = field_->get(component);
    const Json* part = Part(whole);
    if (!part) return tween_->to;
    std::vector<float> out;
    if (part->is_number()) out.push_back(part->get<float>());
    if (part->is_array())
        for (const Json& v : *part)
            out.push_back(v.is_number() ? v.get<float>() : 0.0f);
    // Write indexes this list by the length of `to`, so missing values become 0 and surplus ones
    // are cut.
    out.resize(tween_->to.size(), 0.0f);
    return out;
}

void TweenBinding::Write(const std::vector<float>& from, float progress) const {
    GameObject* target = target_.Get();
    if (!target) return;
    std::vector<float> value(tween_->to.size());
    // Progress may pass 1: backOut at half time gives about 1.088, so a tween from 0 to 10 stands
    // at about 10.88 there and settles at 10.
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = from[i] + (tween_->to[i] - from[i]) * progress;
    switch (tween_->property) {
        case StateTween::Property::position:
            target->transform.localPosition = ToVector(value);
            return;
        case StateTween::Property::rotation:
            target->transform.SetLocalEulerAngles(ToVector(value));
            return;
        case StateTween::Property::scale:
            target->transform.localScale = ToVector(value);
            return;
        case StateTween::Property::field:
            break;
    }
    Component* component = component_.Get();
    if (!component) return;
    // Fetched afresh at each write so that only the tweened part changes: one tween on r and
    // another on a of the same colour do not undo each other.
    Json whole = field_->get(component);
    Json* found = Part(whole);
    if (!found) return;
    Json& part = *found;
    // Whole-number fields (a size in pixels) take the nearest whole value.
    auto put = [](Json& slot, float v) {
        if (slot.is_number_integer())
            slot = std::lround(v);
        else
            slot = v;
    };
    if (part.is_array()) {
        // Stops at the shorter list, so parts beyond the tweened values keep what they had.
        for (size_t i = 0; i < value.size() && i < part.size(); ++i)
            put(part[i], value[i]);
    } else {
        put(part, value.front());
    }
    field_->set(component, whole, NoReferences());  // tweened values are plain numbers
}

}  // namespace vantrek
