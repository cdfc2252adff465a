/*
 * Registers the component and exposes its texture name, its runtime picture and its shown part to
 * reflection.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/PictureTraits.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(RawImage);

void RawImage::Reflect(ClassBuilder<RawImage>& t) {
    t.Field("texture", &RawImage::texture)
        .Field("picture", &RawImage::picture)
        .Field("uvRect", &RawImage::uvRect);
}

}  // namespace vantrek
