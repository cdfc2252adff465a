/*
 * Runs the dialog in which the player picks a language. StartShowMessage rebuilds the rows from a
 * template, and FillRow gives each row its language index and a reference back to the dialog. A
 * click goes from ButtonLanguage by name to ChangeLanguage, which stores and saves the choice in
 * Modules. It then has the settings box, the pause box and the main page rewrite their texts
 * before the dialog closes.
 */
#include "game/localisation/MessageListLanguage.h"

#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/ui/Image.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageListLanguage);
VANTREK_REGISTER_COMPONENT(ButtonLanguage);

void MessageListLanguage::Reflect(ClassBuilder<MessageListLanguage>& t) {
    t.Field("textTitle", &MessageListLanguage::textTitle)
        .Field("contentList", &MessageListLanguage::contentList)
        .Field("settingBox", &MessageListLanguage::settingBox)
        .Field("pauseBox", &MessageListLanguage::pauseBox);
    // ButtonLanguage reaches ChangeLanguage through CallOn by its string name, so the name bound
    // here must match the one used there.
    t.Method("StartShowMessage", &MessageListLanguage::StartShowMessage)
        .Method("ChangeLanguage", &MessageListLanguage::ChangeLanguage)
        .Method("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

// Can run at each opening: the first child named "Item" is kept as the template, and the rows of
// an earlier opening are destroyed, so they do not pile up.
void MessageListLanguage::StartShowMessage() {
    LanguageLabel::Title(textTitle.Get(), AllLanguages::menuLanguage);
    GameObject* list = contentList.Get();
    if (!list) return;
    GameObject* item = nullptr;
    for (GameObject* child : list->children()) {
        if (child->name == "Item" && !item)
            item = child;
        else
            world().Destroy(child);
    }
    if (!item) return;
    bool templateUsed = false;
    for (int i = 0; i < static_cast<int>(AllLanguages::listLangShort.size()); ++i) {
        // Only an explicit false hides a language. An index past the end of listSupport still gets
        // a row here, whereas AllLanguages::IsOffered would refuse it.
        if (i < static_cast<int>(AllLanguages::listSupport.size()) &&
            !AllLanguages::listSupport[static_cast<size_t>(i)])
            continue;
        // The first offered language uses the template itself and the later ones use copies, so no
        // blank row is left over.
        GameObject* row = templateUsed ? world().Instantiate(*item, list, Vector3{}, false) : item;
        // Copies get names such as "ItemRU", while the first row stays "Item"; that is how the
        // next opening finds the template again.
        if (templateUsed) row->name = "Item" + AllLanguages::listLangShort[static_cast<size_t>(i)];
        templateUsed = true;
        FillRow(*row, i);
    }
}

void MessageListLanguage::FillRow(GameObject& row, int language) {
    const auto index = static_cast<size_t>(language);
    // The icon list may be shorter than the list of languages; a row without an icon entry keeps
    // the picture it has.
    if (GameObject* avatar = row.FindDeep("Avatar"); avatar && index < AllLanguages::listIconLang.size())
        if (auto* image = avatar->GetComponent<Image>()) image->SetSprite(AllLanguages::listIconLang[index]);
    if (GameObject* name = row.FindDeep("Name"))
        if (auto* label = name->GetComponent<Text>()) {
            // The font is that of the row's language, not of the current one, since each name is
            // written in its own script. An empty font name leaves the label's font as it is.
            if (const std::string& font = LanguageLabel::FontA(language); !font.empty()) label->font = font;
            label->text = AllLanguages::listLanguage[index];
        }
    if (auto* button = row.GetComponent<ButtonLanguage>()) {
        button->indexLang = language;
        button->listLanguageBox = Ref<GameObject>(&gameObject());
    }
}

// The index is set before anything else because the boxes and the page called below take their
// texts for the current language.
void MessageListLanguage::ChangeLanguage(int indexLang) {
    Modules::indexLanguage = indexLang;
    // A language the player picked is kept: the device's language is not asked again at later starts.
    Modules::autoCheckLang = 0;
    // The saves take no arguments and work from the state of Modules, so both values have to be
    // set before them.
    Modules::SaveCheckLanguage();
    Modules::SaveSettingValue();
    CallOn(settingBox.Get(), "MessageSetting", "StartShowMessage");
    CallOn(pauseBox.Get(), "MessagePauseGame", "UpdateLanguages");
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ChangeAllLanguage();
    CloseListLanguage();
}

// Serves both a finished pick and the back key. It fires the closing trigger and destroys nothing
// itself.
void MessageListLanguage::CloseListLanguage() {
    FireTrigger(&gameObject(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::Update() {
    if (Input::GetKeyDown(Input::kBackKey)) CloseListLanguage();
}

void ButtonLanguage::Reflect(ClassBuilder<ButtonLanguage>& t) {
    t.Field("indexLang", &ButtonLanguage::indexLang)
        .Field("listLanguageBox", &ButtonLanguage::listLanguageBox,
               Optional{"given by the list to each row it makes from this one"});
    t.Method("ClickButton", &ButtonLanguage::ClickButton);
}

// Passes on the index that FillRow stored, so a click on the row filled for language 3 calls
// ChangeLanguage(3).
void ButtonLanguage::ClickButton() {
    CallOn(listLanguageBox.Get(), "MessageListLanguage", "ChangeLanguage", {indexLang});
}

}  // namespace vantrek
