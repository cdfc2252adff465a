/*
 * Reads and writes references and colours as JSON for the field traits, and puts the place of a
 * fault in front of its message. A reference is text: the writers give an object's path, and
 * ComponentRefToJson adds a component selector after '#' where the path alone would name another
 * component. The RefTarget functions split that text, ask the RefResolver for the object and pick
 * the component from it.
 */
#include "engine/core/Reflection.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentSelector.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"

namespace vantrek {

// Call it only while an exception is being handled: a bare throw outside a handler ends the
// program. Nested NamingErrors calls each add their name in front, so the place is built from the
// inside out.
void RethrowNaming(std::string_view where) {
    auto named = [&](std::string_view message) {
        // A part of a value follows its name directly: "others" "[1]", "color" ".a".
        bool part = !message.empty() && (message.front() == '[' || message.front() == '.');
        return ContentError(std::string(where) + (where.empty() || part ? "" : ": ") + std::string(message));
    };
    try {
        throw;
    } catch (const ContentError& e) {
        throw named(e.what());
    } catch (const Json::exception& e) {
        // Without the library's own tag, which means nothing to whoever wrote the value.
        std::string_view message = e.what();
        // Cuts a tag such as "[json.exception.type_error.302] "; the 2 covers the bracket and the
        // space after it.
        if (size_t tag = message.find("] "); message.starts_with("[json.") && tag != std::string_view::npos)
            message.remove_prefix(tag + 2);
        throw ContentError(std::string(where) + (where.empty() ? "" : ": ") + std::string(message));
    } catch (const std::invalid_argument& e) {
        throw named(e.what());
    } catch (const std::out_of_range& e) {
        throw named(e.what());
    }
}

GameObject* NoReferences::ResolveObject(const std::string& path) const {
    throw ContentError("a reference cannot be given here: '" + path + "'");
}

namespace detail {
void ThrowNumberRefused(const Json& j, std::string_view expected) {
    throw ContentError("expected " + std::string(expected) + ", got " + j.dump());
}
}  // namespace detail

Json RefToJson(const Object* target) {
    if (!target) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(target)) return g->Path();
    if (auto* c = dynamic_cast<const Component*>(target)) return c->gameObject().Path();
    return nullptr;
}

namespace {
// The object part and the component part of "/Path#AudioSource[1]".
std::pair<std::string, std::string> SplitReference(const Json& value) {
    if (!value.is_string()) throw ContentError("expected a path or null, got " + value.dump());
    const std::string& text = value.get_ref<const std::string&>();
    // An escaped '#' belongs to a name and does not split. With no '#', or nothing after it, the
    // component part is empty.
    size_t hash = FindUnescaped(text, '#');
    if (hash == std::string::npos) return {text, ""};
    return {text.substr(0, hash), text.substr(hash + 1)};
}
}  // namespace

GameObject* RefTargetObject(const Json& value, const RefResolver& resolver) {
    if (value.is_null()) return nullptr;
    auto [object, component] = SplitReference(value);
    if (!component.empty()) throw ContentError("expected the path of an object, got " + value.dump());
    return resolver.ResolveObject(object);
}

Component* RefTargetComponent(const Json& value, const RefResolver& resolver, const ClassInfo& fieldClass) {
    if (value.is_null()) return nullptr;
    auto [path, selector] = SplitReference(value);
    GameObject* object = resolver.ResolveObject(path);
    if (!object) throw ContentError("no object at '" + path + "'");
    Component& c = selector.empty() ? SelectComponent(*object, ComponentSelector{&fieldClass, 0})
                                    : SelectComponent(*object, ComponentSelector::Parse(selector));
    // A written selector may name an unrelated class, and FieldTraits<Ref<T>>::Set applies a
    // static_cast to the result, so a mismatch has to be refused here.
    if (!c.classInfo().IsA(fieldClass))
        throw ContentError(value.get<std::string>() + " is a " + c.classInfo().name + ", not a " +
                           fieldClass.name);
    return &c;
}

Json ComponentRefToJson(const Component* target, const ClassInfo& fieldClass) {
    if (!target) return nullptr;
    GameObject& object = target->gameObject();
    // A bare path reads back as the object's first component of the field's class, so it will do
    // only if that is this target.
    if (object.GetComponent(fieldClass) == target) return object.Path();
    return object.Path() + "#" + ComponentSelector::Of(*target).ToString();
}

void FieldTraits<Color>::Set(Color& v, const Json& j, const RefResolver& r) {
    if (!j.is_string()) {
        // FloatArrayTraits keeps the parts that are not given, so these defaults fill them: [1,
        // 0.5, 0] gets alpha 1.
        v = Color{0, 0, 0, 1};
        FloatArrayTraits<Color, 4>::Set(v, j, r);
        return;
    }
    std::string hex = j.get<std::string>();
    if (hex.size() != 7 && hex.size() != 9) throw ContentError("expected #RRGGBB or #RRGGBBAA, got " + hex);
    if (hex[0] != '#') throw ContentError("expected #RRGGBB or #RRGGBBAA, got " + hex);
    auto channel = [&](size_t at) {
        size_t used = 0;
        // stoi stops at the first character it cannot read: "1G" leaves used at 1 and is refused,
        // while "80" gives 128 / 255, about 0.502.
        int value = std::stoi(hex.substr(at, 2), &used, 16);
        if (used != 2) throw ContentError("bad colour " + hex);
        return static_cast<float>(value) / 255.0f;
    };
    try {
        // With no digits at all, as in "GG", stoi throws invalid_argument, which is a logic_error.
        // The assignment comes after all channels are read, so a refused text leaves v alone.
        v = Color{channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
    } catch (const std::logic_error&) {
        throw ContentError("bad colour " + hex);
    }
}

}  // namespace vantrek
