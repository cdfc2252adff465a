#pragma once

#include <memory>

#include "engine/core/Reflection.h"
#include "engine/web/Sprite.h"
#include "engine/web/Texture.h"

namespace vantrek {

// Pictures made at run time (a downloaded avatar, the live view of a race) as image fields: the
// simulator reads their size, content can only clear them (it names its pictures instead), and a
// copy of a template shares the picture of the original.
template <class T>
struct RuntimePictureTraits {
    static Json Get(const std::shared_ptr<const T>& v) {
        if (!v) return nullptr;
        return {{"width", Width(*v)}, {"height", Height(*v)}};
    }
    static void Set(std::shared_ptr<const T>& v, const Json& j, const RefResolver&) {
        if (!j.is_null()) throw ContentError("pictures are made while the game runs; content names its own");
        v.reset();
    }
    static void Copy(std::shared_ptr<const T>& dst, const std::shared_ptr<const T>& src, const RefRemap&) {
        dst = src;
    }

  private:
    static float Width(const Texture& t) { return static_cast<float>(t.width()); }
    static float Height(const Texture& t) { return static_cast<float>(t.height()); }
    static float Width(const Sprite& s) { return s.rect().width; }
    static float Height(const Sprite& s) { return s.rect().height; }
};

template <>
struct FieldTraits<std::shared_ptr<const Sprite>> : RuntimePictureTraits<Sprite> {};
template <>
struct FieldTraits<std::shared_ptr<const Texture>> : RuntimePictureTraits<Texture> {};

}  // namespace vantrek
