#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vantrek {

// The language list: one row per offered language, each name in its own font. Picking one switches
// every open page to it and saves it, and the device's language is no longer asked at later starts.
//
// JSON: {"type": "MessageListLanguage", "textTitle": "Path", "contentList": "Path",
//        "settingBox": "Path", "pauseBox": "Path"}
// The row template is the child "Item" of contentList, with children "Avatar" (Image), "Name" (Text)
// and a ButtonLanguage.
class MessageListLanguage : public Component {
    VANTREK_COMPONENT(MessageListLanguage)
    static void Reflect(ClassBuilder<MessageListLanguage>& t);

    Ref<Text> textTitle;
    Ref<GameObject> contentList;
    Ref<GameObject> settingBox;
    Ref<GameObject> pauseBox;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();
    void Update() override;

  private:
    void FillRow(GameObject& row, int language);
};

// One row of the language list.
//
// JSON: {"type": "ButtonLanguage", "indexLang": 0, "listLanguageBox": "Path"}
class ButtonLanguage : public Component {
    VANTREK_COMPONENT(ButtonLanguage)
    static void Reflect(ClassBuilder<ButtonLanguage>& t);

    int indexLang = 0;
    Ref<GameObject> listLanguageBox;

    void ClickButton();
};

}  // namespace vantrek
