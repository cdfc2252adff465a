/*
 * Cuts avatar pictures to a corner sprite and downloads them in a routine that polls the request
 * and hands over only a picture that arrived.
 */
#include "game/online/AvatarPicture.h"

#include <algorithm>

#include "engine/web/Web.h"

namespace vantrek {

std::shared_ptr<const Sprite> AvatarPicture::Corner(std::shared_ptr<const Texture> picture) {
    if (!picture) return nullptr;
    // A 200 x 100 picture gives a 128 x 100 corner.
    const Rect corner{0, 0, static_cast<float>(std::min(picture->width(), maxSide)),
                      static_cast<float>(std::min(picture->height(), maxSide))};
    return Sprite::Create(std::move(picture), corner, Vector2{0, 0});
}

Routine AvatarPicture::Download(std::string url, Shown show) {
    if (url == "Null") co_return;
    std::shared_ptr<WebRequest> request = Web::Get(url);
    while (!request->isDone())
        co_await WaitForSeconds(0.1);
    std::shared_ptr<Texture> picture = request->error().empty() ? request->texture() : nullptr;
    // The picture is taken out before Release gives the request up.
    request->Release();
    if (picture && show) show(std::move(picture));
}

}  // namespace vantrek
