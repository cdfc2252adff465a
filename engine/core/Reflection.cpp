#include "engine/core/Reflection.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vantrek {

Json RefToJson(const Object* target) {
    if (!target) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(target)) return g->Path();
    if (auto* c = dynamic_cast<const Component*>(target)) return c->gameObject().Path();
    return nullptr;
}

GameObject* RefTargetObject(const Json& value, const RefResolver& resolver) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) throw ContentError("expected a path or null, got " + value.dump());
    return resolver.ResolveObject(value.get<std::string>());
}

void ThrowMissingComponent(const GameObject& object, const char* typeName) {
    throw ContentError(object.Path() + " has no " + typeName);
}

void FieldTraits<Color>::Set(Color& v, const Json& j, const RefResolver& r) {
    if (!j.is_string()) {
        v = Color{0, 0, 0, 1};
        FloatArrayTraits<Color, 4>::Set(v, j, r);
        return;
    }
    std::string hex = j.get<std::string>();
    if (hex.size() != 7 && hex.size() != 9) throw ContentError("expected #RRGGBB or #RRGGBBAA, got " + hex);
    if (hex[0] != '#') throw ContentError("expected #RRGGBB or #RRGGBBAA, got " + hex);
    auto channel = [&](size_t at) {
        size_t used = 0;
        int value = std::stoi(hex.substr(at, 2), &used, 16);
        if (used != 2) throw ContentError("bad colour " + hex);
        return static_cast<float>(value) / 255.0f;
    };
    try {
        v = Color{channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
    } catch (const std::logic_error&) {
        throw ContentError("bad colour " + hex);
    }
}

}  // namespace vantrek
