/*
 * Switches a thumbnail button between its selected and unselected look. ButtonClick passes
 * codeObject to a page method picked by name and then selects this button, while OpenImageFront
 * and CloseImageFront each hand their own sprite, colour and badge layer to ShowLook, which makes
 * the change. Nothing here unselects another button: that takes a call to CloseImageFront on that
 * button.
 */
#include "game/progression/ChangeImageClick.h"

#include "engine/ui/Image.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/visual/RotateZModels.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ChangeImageClick);

void ChangeImageClick::Reflect(ClassBuilder<ChangeImageClick>& t) {
    t.Field("codeObject", &ChangeImageClick::codeObject)
        .Field("spriteFrontButton", &ChangeImageClick::spriteFrontButton)
        .Field("colorFontButton", &ChangeImageClick::colorFontButton)
        .Field("spriteOriginButton", &ChangeImageClick::spriteOriginButton)
        .Field("colorOriginButton", &ChangeImageClick::colorOriginButton)
        .Method("ButtonClick", &ChangeImageClick::ButtonClick)
        .Method("OpenImageFront", &ChangeImageClick::OpenImageFront)
        .Method("CloseImageFront", &ChangeImageClick::CloseImageFront);
}

void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    CallOnChild(Modules::containHeroConstruct.Get(), "MainCamera", "PageConstructHero", nameFunction,
                {codeObject});
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
    ShowLook(spriteFrontButton, colorFontButton, "Default", true);
}

void ChangeImageClick::CloseImageFront() {
    ShowLook(spriteOriginButton, colorOriginButton, "ZRP-Night", false);
}

void ChangeImageClick::ShowLook(const std::string& sprite, Color color, const char* badgeLayer,
                                bool selected) {
    if (Image* image = gameObject().GetComponent<Image>()) {
        image->sprite = sprite;
        image->color = color;
    }
    // The badge has to be the first child, whatever else the button holds. A childless button
    // stops here with only its sprite and colour changed, so the search for a turning model is
    // skipped as well.
    if (gameObject().childCount() == 0) return;
    GameObject* badge = gameObject().child(0);
    Modules::SetLayer(badge, badgeLayer, true);
    // The badge is drawn by the page itself, not by a camera that leaves the night layer out, so it is
    // switched with its layer.
    if (Image* picture = badge->GetComponent<Image>()) picture->SetEnabled(selected);
    // Buttons without a RotateZModels take the rest of the look and simply do not turn.
    if (RotateZModels* turn = gameObject().GetComponentInChildren<RotateZModels>(true)) {
        if (selected)
            turn->StartRotate();
        else
            turn->StopRotate();
    }
}

}  // namespace vantrek
