/*
 * Builds a ranked list by copying a template and filling one row per ScoreRow. The previous panel
 * and its picture slots go first, then each row gets its labels, a new slot and, if wanted, a
 * download that ends after Show has returned. Slots and rows are added together, which lets a late
 * picture find its place by number.
 */
#include "game/online/ScoreListPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/AvatarPicture.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

void SetLabel(GameObject& row, const char* name, const std::string& text) {
    GameObject* child = row.FindDeep(name);
    if (Text* label = child ? child->GetComponent<Text>() : nullptr) label->text = text;
}

// The slot is passed as an index because the vector may move its elements while rows are still
// being added. The vector itself must outlive the download.
Routine LoadListImage(std::string url, std::vector<std::shared_ptr<Texture>>* store, std::size_t slot,
                      Ref<Image> avatar) {
    AvatarPicture::Shown show = [store, slot, avatar](std::shared_ptr<Texture> picture) {
        Image* image = avatar.Get();
        // A row destroyed by a newer list makes the reference null, and the size check covers
        // slots cleared since; either way the picture is dropped.
        if (!image || slot >= store->size()) return;
        (*store)[slot] = picture;
        image->picture = AvatarPicture::Corner(std::move(picture));
    };
    Routine download = AvatarPicture::Download(std::move(url), std::move(show));
    co_await download;
}

}  // namespace

GameObject* ScoreListPanel::Show(Component& owner, const std::vector<ScoreRow>& rows,
                                 bool downloadPictures) const {
    if (!listTemp) return nullptr;
    World& world = owner.world();
    avatars.clear();
    if (GameObject* old = panelTop.Get()) world.Destroy(old);
    GameObject* panel = world.Instantiate(*listTemp, parentList);
    panel->name = listTemp->name;
    panel->SetActive(true);
    panel->transform.localPosition = localPosition;
    panelTop = panel;
    GameObject* content = panel->FindDeep("Content");
    GameObject* item = content ? content->Find("Item") : nullptr;
    // A template without "Content" or "Item" still gives a panel, just without filled rows, and
    // panelTop already holds it for the next replacement.
    if (!item) return panel;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScoreRow& data = rows[i];
        GameObject* row = i == 0 ? item : world.Instantiate(*item, content);
        row->SetActive(true);
        // Stripes follow the row's place in the reply, so index 0 is plain and index 1 is
        // coloured.
        if (data.index % 2 == 1)
            if (auto* background = row->GetComponent<Image>()) background->color = Modules::colorListLine;
        SetLabel(*row, "Name", data.name);
        avatars.emplace_back();
        GameObject* avatar = row->FindDeep("Avatar");
        Image* picture = avatar ? avatar->GetComponent<Image>() : nullptr;
        if (picture && downloadPictures)
            owner.StartRoutine(LoadListImage(data.picture, &avatars, avatars.size() - 1, picture));
        SetLabel(*row, "Score", data.value);
        SetLabel(*row, "Index", std::to_string(data.index + 1));
    }
    return panel;
}

}  // namespace vantrek
