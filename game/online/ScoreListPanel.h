#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/web/Texture.h"
#include "game/online/ScoreClient.h"

namespace vantrek {

// A ranked list of the score server's rows as the leaderboard's tabs and the race lobby's ranking show
// it: a copy of a template holding a "Content" whose "Item" is the row template, with an image "Avatar"
// and labels "Name", "Score" and "Index". The first row is the template's own; odd rows are striped.
struct ScoreListPanel {
    const GameObject* listTemp = nullptr;
    GameObject* parentList = nullptr;
    Vector3 localPosition;
    // The panel shown now, replaced by the new one.
    Ref<GameObject>& panelTop;
    // One picture slot a row; a picture that arrives after a newer list replaced its row is dropped.
    std::vector<std::shared_ptr<Texture>>& avatars;

    // Builds the panel of `rows`; the rows' pictures are downloaded by routines of `owner` when
    // `downloadPictures`. Without a template nothing changes and the result is null.
    GameObject* Show(Component& owner, const std::vector<ScoreRow>& rows, bool downloadPictures) const;
};

}  // namespace vantrek
