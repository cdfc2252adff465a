#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// A thumbnail button of the character page: its click previews its entry (the page's method named by
// the button, with `codeObject`) and gives the button the selected look; the badge shows only while
// selected, and a board's thumbnail turns while selected.
//
// JSON: {"type": "ChangeImageClick", "codeObject": "", "spriteFrontButton": "", "colorFontButton": "#FFD84A",
//        "spriteOriginButton": "", "colorOriginButton": "#FFFFFF"}
class ChangeImageClick : public Component {
    VANTREK_COMPONENT(ChangeImageClick)
    static void Reflect(ClassBuilder<ChangeImageClick>& t);

    std::string codeObject;
    std::string spriteFrontButton;
    Color colorFontButton = Color::white();
    std::string spriteOriginButton;
    Color colorOriginButton = Color::white();

    void ButtonClick(const std::string& nameFunction);
    void OpenImageFront();
    void CloseImageFront();

  private:
    void ShowLook(const std::string& sprite, Color color, const char* badgeLayer, bool selected);
};

}  // namespace vantrek
