#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/web/Texture.h"

namespace vantrek {

// A texture shown whole (or the part uvRect names), such as a downloaded picture or the live
// view of a race. Content names the texture and the renderer looks it up; a picture made while the
// game runs goes into `picture`, which is drawn instead while it is set.
//
// JSON: {"type": "RawImage", "texture": "LiveView", "uvRect": [x, y, width, height] (0..1,
//        default [0, 0, 1, 1]), "color": [1, 1, 1, 1], "raycastTarget": true, "alpha": 1}
class RawImage : public Graphic {
    VANTREK_COMPONENT(RawImage)
    static void Reflect(ClassBuilder<RawImage>& t);

    std::string texture;
    std::shared_ptr<const Texture> picture;
    Vector4 uvRect{0, 0, 1, 1};
};

}  // namespace vantrek
