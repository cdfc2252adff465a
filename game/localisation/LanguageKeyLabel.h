#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// Fills the label on its object with a text of the language tables each time it is shown, in the
// title font (list A) or the body font (list B) of the current language: for the captions of a layout
// that no dialog's code writes.
//
// JSON: {"type": "LanguageKeyLabel", "key": "menuCreateRoom", "title": true}
class LanguageKeyLabel : public Component {
    VANTREK_COMPONENT(LanguageKeyLabel)
    static void Reflect(ClassBuilder<LanguageKeyLabel>& t);

    std::string key;
    bool title = true;

    void OnEnable() override;
    void UpdateLanguage();
};

}  // namespace vantrek
