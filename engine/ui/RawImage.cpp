#include "engine/ui/RawImage.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RawImage);

void RawImage::Reflect(ClassBuilder<RawImage>& t) {
    auto base = t.Base<Graphic>();
    Graphic::Reflect(base);
    t.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

}  // namespace vantrek
