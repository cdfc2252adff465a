/*
 * Runs the page where characters and hoverboards are previewed, bought and selected. Both kinds go
 * through the same private methods, which take a Tab: a bundle of references and pointers into the
 * page's fields and the session data in Modules, built by HeroTab or SkisTab. Opening a tab clears
 * its row and raises a flag, after which FixedUpdate adds one thumbnail per step until the
 * template list is used up. A tapped thumbnail changes the chosen code and the large preview,
 * while the coin button alone spends coins and changes the saved selection. CallStart has to run
 * on entering the page, since it copies the saved selection into the chosen codes that the rest
 * works from.
 */
#include "game/progression/PageConstructHero.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"
#include "game/localisation/LanguageLabel.h"
#include "game/progression/ChangeImageClick.h"
#include "game/progression/LeavePage.h"
#include "game/session/ComponentCalls.h"
#include "game/visual/EffectUpScore.h"
#include "game/visual/RotateZModels.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PageConstructHero);

// The method names registered here include the two reset names that a Tab carries as text for the
// delayed Invoke in ShowMessageError, so renaming one means changing it in both places.
void PageConstructHero::Reflect(ClassBuilder<PageConstructHero>& t) {
    t.Field("textKey", &PageConstructHero::textKey)
        .Field("textCoin", &PageConstructHero::textCoin)
        .Field("textHighScore", &PageConstructHero::textHighScore)
        .Field("panelBuyHero", &PageConstructHero::panelBuyHero)
        .Field("panelBuySkis", &PageConstructHero::panelBuySkis)
        .Field("textValueHero", &PageConstructHero::textValueHero)
        .Field("textValueSkis", &PageConstructHero::textValueSkis)
        .Field("textNoteHero", &PageConstructHero::textNoteHero)
        .Field("textNoteSkis", &PageConstructHero::textNoteSkis)
        .Field("contentHero", &PageConstructHero::contentHero)
        .Field("contentSkis", &PageConstructHero::contentSkis)
        .Field("itemTempHero", &PageConstructHero::itemTempHero)
        .Field("itemTempSkis", &PageConstructHero::itemTempSkis)
        .Field("pointShowHero", &PageConstructHero::pointShowHero)
        .Field("pointShowSkis", &PageConstructHero::pointShowSkis)
        .Field("pointShowThumHero", &PageConstructHero::pointShowThumHero)
        .Field("pointShowThumSkis", &PageConstructHero::pointShowThumSkis)
        .Field("scaleShowHero", &PageConstructHero::scaleShowHero)
        .Field("scaleShowSkis", &PageConstructHero::scaleShowSkis)
        .Field("scaleShowThumHero", &PageConstructHero::scaleShowThumHero)
        .Field("scaleShowThumSkis", &PageConstructHero::scaleShowThumSkis)
        .Field("stepStageThum", &PageConstructHero::stepStageThum)
        .Field("colorError", &PageConstructHero::colorError)
        .Field("valueScrollHero", &PageConstructHero::valueScrollHero)
        .Field("valueScrollSkis", &PageConstructHero::valueScrollSkis)
        .Field("audioHero", &PageConstructHero::audioHero)
        .Field("iconHeroSale", &PageConstructHero::iconHeroSale)
        .Field("iconSkisSale", &PageConstructHero::iconSkisSale)
        .Field("colorOriginButBuyHero", &PageConstructHero::colorOriginButBuyHero)
        .Field("colorOriginButBuySkis", &PageConstructHero::colorOriginButBuySkis)
        .Field("valueOriginButBuyHero", &PageConstructHero::valueOriginButBuyHero)
        .Field("valueOriginButBuySkis", &PageConstructHero::valueOriginButBuySkis)
        .Field("heroChooseShow", &PageConstructHero::heroChooseShow)
        .Field("codeHeroChoose", &PageConstructHero::codeHeroChoose)
        .Field("codeSkisChoose", &PageConstructHero::codeSkisChoose)
        .Field("indexChooseHero", &PageConstructHero::indexChooseHero)
        .Field("indexChooseSkis", &PageConstructHero::indexChooseSkis)
        .Field("mesLoadListHero", &PageConstructHero::mesLoadListHero)
        .Field("mesLoadListSkis", &PageConstructHero::mesLoadListSkis)
        .Field("runLoadListHero", &PageConstructHero::runLoadListHero)
        .Field("runLoadListSkis", &PageConstructHero::runLoadListSkis)
        .Field("showErrorHero", &PageConstructHero::showErrorHero)
        .Field("showErrorSkis", &PageConstructHero::showErrorSkis)
        .Field("textCharactersA", &PageConstructHero::textCharactersA)
        .Field("textCharactersB", &PageConstructHero::textCharactersB)
        .Field("textHoverboardA", &PageConstructHero::textHoverboardA)
        .Field("textHoverboardB", &PageConstructHero::textHoverboardB)
        .Field("textPlay", &PageConstructHero::textPlay)
        .Method("CallStart", &PageConstructHero::CallStart)
        .Method("ChangeAllLanguage", &PageConstructHero::ChangeAllLanguage)
        .Method("ButtonBuyHeroClick", &PageConstructHero::ButtonBuyHeroClick)
        .Method("ButtonBuySkisClick", &PageConstructHero::ButtonBuySkisClick)
        .Method("ButtonHeroClick", &PageConstructHero::ButtonHeroClick)
        .Method("ButtonSkisClick", &PageConstructHero::ButtonSkisClick)
        .Method("ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick)
        .Method("ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick)
        .Method("ShowMessageErrorHero", &PageConstructHero::ShowMessageErrorHero)
        .Method("ShowMessageErrorSkis", &PageConstructHero::ShowMessageErrorSkis)
        .Method("ResetValueOriginHero", &PageConstructHero::ResetValueOriginHero)
        .Method("ResetValueOriginSkis", &PageConstructHero::ResetValueOriginSkis)
        .Method("LoadListHero", &PageConstructHero::LoadListHero)
        .Method("LoadListSkis", &PageConstructHero::LoadListSkis)
        .Method("LoadHeroChoose", &PageConstructHero::LoadHeroChoose)
        .Method("LoadSkisChoose", &PageConstructHero::LoadSkisChoose)
        .Method("ResetButtonListHero", &PageConstructHero::ResetButtonListHero)
        .Method("ResetButtonListSkis", &PageConstructHero::ResetButtonListSkis)
        .Method("ButtonPlayClick", &PageConstructHero::ButtonPlayClick)
        .Method("ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick)
        .Method("ButtonRankClick", &PageConstructHero::ButtonRankClick);
}

// Everything that tells the two tabs apart.
struct PageConstructHero::Tab {
    // HeroTab and SkisTab fill this struct by position, so the order of the fields is part of
    // their contract. Several neighbours share a type, such as panel and otherPanel, and swapping
    // those would still compile. A Tab is passed by value, yet writes through its reference
    // members reach the page or Modules and outlast the copy.
    const ObjectList& templates;
    GameObject* panel;
    GameObject* otherPanel;
    GameObject* content;
    GameObject* itemTemp;
    const Vector3& pointThum;
    const Vector3& scaleThum;
    // The code being previewed. It can differ from codeUse, the selected one, until the coin
    // button makes them equal.
    std::string& codeChoose;
    // Position in templates of the chosen entry, noted by BuildThumbnail when it meets that entry.
    // A tap does not change it; the next rebuild of the row does.
    int& indexChoose;
    bool& mesLoad;
    // Index of the next template to turn into a thumbnail, meaningful while mesLoad is true.
    int& runLoad;
    // One horizontal row position per template index, used to bring the chosen thumbnail into
    // view.
    const std::vector<float>& valueScroll;
    Text* textValue;
    Text* textNote;
    Image* iconSale;
    bool& showError;
    Color& colorOrigin;
    // The caption to put back after a refusal, kept up to date by ShowEntry and ButtonCoinClick.
    std::string& valueOrigin;
    TextList& unlocked;
    std::string& codeUse;
    void (*saveUse)();
    void (*saveUnlocked)();
    // Description cards, looked up by the note number of an Entry.
    const LanguageCardList& cards;
    const char* resetMethod;
    const char* thumbnailPrefix;
};

// Builds a fresh Tab at each call, so the pointers taken with Get() are current. A Tab should not
// be kept across frames, because those pointers are not refreshed.
PageConstructHero::Tab PageConstructHero::HeroTab() {
    return {Modules::listHeroUse,
            panelBuyHero.Get(),
            panelBuySkis.Get(),
            contentHero.Get(),
            itemTempHero.Get(),
            pointShowThumHero,
            scaleShowThumHero,
            codeHeroChoose,
            indexChooseHero,
            mesLoadListHero,
            runLoadListHero,
            valueScrollHero,
            textValueHero.Get(),
            textNoteHero.Get(),
            iconHeroSale.Get(),
            showErrorHero,
            colorOriginButBuyHero,
            valueOriginButBuyHero,
            Modules::listHeroUnlock,
            Modules::codeHeroUse,
            &Modules::SaveBodyHero,
            &Modules::SaveListHeroUnlock,
            AllLanguages::heroInfoHero,
            "ResetValueOriginHero",
            "ThumbHero"};
}

// Mirrors HeroTab field by field in the same order, with the two panels exchanged so that opening
// this tab hides the characters.
PageConstructHero::Tab PageConstructHero::SkisTab() {
    return {Modules::listSkisUse,
            panelBuySkis.Get(),
            panelBuyHero.Get(),
            contentSkis.Get(),
            itemTempSkis.Get(),
            pointShowThumSkis,
            scaleShowThumSkis,
            codeSkisChoose,
            indexChooseSkis,
            mesLoadListSkis,
            runLoadListSkis,
            valueScrollSkis,
            textValueSkis.Get(),
            textNoteSkis.Get(),
            iconSkisSale.Get(),
            showErrorSkis,
            colorOriginButBuySkis,
            valueOriginButBuySkis,
            Modules::listSkisUnlock,
            Modules::codeSkisUse,
            &Modules::SaveSkisHero,
            &Modules::SaveListSkisUnlock,
            AllLanguages::heroInfoHoverboard,
            "ResetValueOriginSkis",
            "ThumbSkis"};
}

namespace {

// The template of that code in a list, with its index; none when no template carries the code.
std::optional<std::pair<GameObject*, int>> FindTemplate(const ObjectList& templates,
                                                        const std::string& code) {
    // Null templates and objects that are neither character nor board are skipped but still count
    // towards the index. If two templates share a code, the first wins. The result points at the
    // template itself, not at a copy.
    for (size_t i = 0; i < templates.size(); ++i) {
        const auto entry = PageConstructHero::EntryOf(templates[i].Get());
        if (entry && entry->code == code) return std::pair{templates[i].Get(), static_cast<int>(i)};
    }
    return std::nullopt;
}

// The badge keeps the tint of the layout and shows only for an entry that has one.
void ShowBadge(Image* badge, const std::string& iconSale) {
    if (!badge) return;
    badge->sprite = iconSale;
    badge->color.a = iconSale.empty() ? 0.0f : 1.0f;
}

bool Holds(const TextList& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The shortest decimal form of a price: 10000, 1500.
std::string PriceText(float cost) {
    // The cast drops any fraction, just as ButtonCoinClick does when charging: a cost of 1500.5
    // reads 1500 and takes 1500 coins.
    return std::to_string(static_cast<long long>(cost));
}

}  // namespace

std::optional<PageConstructHero::Entry> PageConstructHero::EntryOf(const GameObject* template_) {
    if (!template_) return std::nullopt;
    // The character test comes first, so an object with both components is described by its
    // HeroController.
    if (const auto* hero = template_->GetComponent<HeroController>())
        return Entry{hero->idHero, hero->costHero, hero->noteHero, hero->iconSale};
    if (const auto* board = template_->GetComponent<SkisController>())
        return Entry{board->idSkis, board->costSkis, board->noteSkis, board->iconSale};
    return std::nullopt;
}

void PageConstructHero::CallStart() {
    ChangeAllLanguage();
    // A refusal still showing from the last visit has its colour on the caption, not the caption's own.
    if (Text* hero = textValueHero.Get(); hero && !showErrorHero) colorOriginButBuyHero = hero->color;
    if (Text* skis = textValueSkis.Get(); skis && !showErrorSkis) colorOriginButBuySkis = skis->color;
    if (Text* keys = textKey.Get()) keys->text = std::to_string(Modules::totalKey);
    if (Text* coins = textCoin.Get()) coins->text = std::to_string(Modules::totalCoin);
    // Both chosen codes go back to the saved selection, dropping a mere preview from the last
    // visit. This must precede ButtonBuyHeroClick, which finds the preview and the highlighted
    // thumbnail by these codes.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    if (EffectUpScore* best = textHighScore.Get()) best->StartEffect(Modules::totalScore);
    // Opens the characters tab without the click sound, as no button was pressed.
    ButtonBuyHeroClick(false);
}

void PageConstructHero::ChangeAllLanguage() {
    LanguageLabel::Title(textPlay.Get(), AllLanguages::menuPlay);
    LanguageLabel::Title(textCharactersA.Get(), AllLanguages::heroCharacters);
    LanguageLabel::Title(textCharactersB.Get(), AllLanguages::heroCharacters);
    LanguageLabel::Title(textHoverboardA.Get(), AllLanguages::heroHoverboard);
    LanguageLabel::Title(textHoverboardB.Get(), AllLanguages::heroHoverboard);
    LanguageLabel::TitleFont(textValueHero.Get());
    LanguageLabel::TitleFont(textValueSkis.Get());
    LanguageLabel::BodyFont(textNoteHero.Get());
    LanguageLabel::BodyFont(textNoteSkis.Get());
}

void PageConstructHero::ShowTab(Tab tab, bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton, false);
    SetShown(tab.panel, true);
    SetShown(tab.otherPanel, false);
    // The row is rebuilt at each opening. Hiding the other panel does not stop its row if that is
    // still being built, because FixedUpdate serves both tabs.
    LoadList(tab);
}

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    ShowTab(HeroTab(), playAudio);
    // Makes a new preview from the template, which also undoes the pose, board and hidden parts
    // that the hoverboard tab gave the old one.
    LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    ShowTab(SkisTab(), playAudio);
    LoadSkisChoose();
}

void PageConstructHero::LoadListHero() {
    LoadList(HeroTab());
}

void PageConstructHero::LoadListSkis() {
    LoadList(SkisTab());
}

void PageConstructHero::LoadList(Tab tab) {
    // Children are walked from last to first, so removing one cannot shift the index of those
    // still to be visited.
    if (GameObject* content = tab.content)
        for (size_t i = content->childCount(); i-- > 0;)
            world().Destroy(content->child(i));
    // Only marks the work; the thumbnails come from FixedUpdate. Calling this halfway through a
    // build starts again at index 0 with an emptied row, so that entries do not appear twice.
    tab.mesLoad = true;
    tab.runLoad = 0;
}

void PageConstructHero::FixedUpdate() {
    // The loop variable is a copy, but mesLoad and runLoad are references, so the progress made in
    // BuildThumbnail is kept for the next step.
    for (Tab tab : {HeroTab(), SkisTab()})
        if (tab.mesLoad) BuildThumbnail(tab);
}

void PageConstructHero::BuildThumbnail(Tab tab) {
    const int index = tab.runLoad;
    // One extra step after the last template ends the build. By then indexChoose has been set if
    // the chosen entry was met, so the row can be scrolled. With valueScroll holding 3 positions,
    // an indexChoose of 4 leaves the row where it is.
    if (index >= static_cast<int>(tab.templates.size())) {
        tab.mesLoad = false;
        if (RectTransform* rect = tab.content ? tab.content->GetComponent<RectTransform>() : nullptr;
            rect && tab.indexChoose < static_cast<int>(tab.valueScroll.size()))
            rect->anchoredPosition.x = tab.valueScroll[static_cast<size_t>(tab.indexChoose)];
        return;
    }
    // Advances before the checks below, so that a template without an entry costs one step and is
    // passed over instead of being tried again at each step.
    tab.runLoad += 1;
    GameObject* original = tab.templates[static_cast<size_t>(index)].Get();
    const auto entry = EntryOf(original);
    if (!entry || !tab.itemTemp || !tab.content) return;

    GameObject* button = world().Instantiate(*tab.itemTemp, tab.content);
    button->name = tab.itemTemp->name + entry->code;
    button->SetActive(true);
    auto* look = button->GetComponent<ChangeImageClick>();
    if (look) look->codeObject = entry->code;

    // The model stands on its own stage; the button's camera films it into the button's view.
    const Vector3 stage = tab.pointThum + stepStageThum * static_cast<float>(index);
    // Boards are turned to a slanted angle to show their face, while characters take a half turn
    // about the vertical axis.
    const bool board = original->GetComponent<SkisController>() != nullptr;
    const Vector3 angles = board ? Vector3{50, -215, -10} : Vector3{0, 180, 0};
    // Created without a parent, directly on its stage. With the default step of 20 along x, index
    // 3 stands 60 units from pointThum, which keeps neighbouring models apart.
    GameObject* model = world().Instantiate(*original, nullptr, stage, true);
    model->name = "Model";
    model->transform.localScale = tab.scaleThum;
    model->transform.localRotation = Quaternion::Euler(angles);
    if (auto* hero = model->GetComponent<HeroController>()) {
        hero->SetupShowMenu(2);
        hero->CallAniMenu(hero->aniIdleMenu, 1, true);
    } else {
        // A board has no idle animation to call here, so it gets a turning component that starts
        // from the same angles.
        auto* turn = model->AddComponent<RotateZModels>();
        turn->originAngle = angles;
    }
    Modules::SetLayer(model, "UI", true);
    // The badge is expected as the button's first child. It is looked up before the model joins
    // the button, since in a button without children the model itself would become child 0.
    if (button->childCount() > 0)
        if (Image* badge = button->child(0)->GetComponent<Image>()) ShowBadge(badge, entry->iconSale);
    model->SetParent(button, true);
    // The name links the camera's output to the image that shows it, for example ThumbHero001 for
    // code 001. The prefix keeps a character and a board with the same code from sharing a
    // picture.
    const std::string picture = std::string(tab.thumbnailPrefix) + entry->code;
    if (GameObject* eye = button->FindDeep("ThumbCamera")) {
        // The camera moves by the same offset as the model, so its placing in the button layout
        // acts as the viewpoint relative to the stage.
        eye->transform.localPosition = eye->transform.localPosition + stage;
        if (auto* camera = eye->GetComponent<Camera>()) camera->targetTexture = picture;
    }
    if (GameObject* view = button->FindDeep("View"))
        if (auto* image = view->GetComponent<Image>()) image->sprite = picture;

    if (!look) return;
    if (entry->code == tab.codeChoose) {
        look->OpenImageFront();
        // Remembered for the scroll at the end of the build. If no thumbnail matches the chosen
        // code, the earlier index stays.
        tab.indexChoose = index;
    } else {
        look->CloseImageFront();
    }
}

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    ButtonEntryClick(HeroTab(), codeHero);
    LoadHeroChoose();
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    ButtonEntryClick(SkisTab(), codeSkis);
    LoadSkisChoose();
}

void PageConstructHero::ButtonEntryClick(Tab tab, const std::string& code) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Set before the caller loads the preview, which looks the template up by this code. Nothing
    // is bought or saved here.
    tab.codeChoose = code;
    ResetButtonList(tab, code);
}

void PageConstructHero::ResetButtonListHero(const std::string& codeActive) {
    ResetButtonList(HeroTab(), codeActive);
}

void PageConstructHero::ResetButtonListSkis(const std::string& codeActive) {
    ResetButtonList(SkisTab(), codeActive);
}

void PageConstructHero::ResetButtonList(Tab tab, const std::string& codeActive) {
    if (!tab.content) return;
    // Closes the highlight of the other thumbnails and leaves the one with codeActive as it is; it
    // does not open that one.
    for (size_t i = 0; i < tab.content->childCount(); ++i)
        if (auto* look = tab.content->child(i)->GetComponent<ChangeImageClick>();
            look && look->codeObject != codeActive)
            look->CloseImageFront();
}

void PageConstructHero::ShowEntry(Tab tab, const Entry& entry) {
    ShowBadge(tab.iconSale, entry.iconSale);
    if (Text* note = tab.textNote) {
        // A note number outside the cards gives an empty description, so -1 can stand for an entry
        // without one.
        note->text = entry.note >= 0 && entry.note < static_cast<int>(tab.cards.size())
                         ? LanguageLabel::Current(tab.cards[static_cast<size_t>(entry.note)])
                         : "";
    }
    if (Text* value = tab.textValue) {
        // The selected state is tested before the unlocked list, so the entry in use never shows a
        // price, even when the list lacks its code.
        if (entry.code == tab.codeUse)
            value->text = LanguageLabel::Current(AllLanguages::heroSelected);
        else if (Holds(tab.unlocked, entry.code))
            value->text = LanguageLabel::Current(AllLanguages::heroUnlocked);
        else
            value->text = PriceText(entry.cost);
        // If a refusal is still showing, its delayed reset will then restore this entry's caption
        // and not that of the entry shown before.
        tab.valueOrigin = value->text;
    }
}

void PageConstructHero::LoadHeroChoose() {
    if (GameObject* old = heroChooseShow.Get()) world().Destroy(old);
    // Cleared before the lookup, so that an unknown code leaves no reference to the destroyed
    // preview and Rider can tell that it has to make one.
    heroChooseShow = nullptr;
    const auto found = FindTemplate(Modules::listHeroUse, codeHeroChoose);
    if (!found) return;
    const auto [original, index] = *found;
    heroChooseShow = MakePreview(*original);
    // EntryOf has a value here because FindTemplate returns only templates that yield one.
    ShowEntry(HeroTab(), *EntryOf(original));
    // Voice clips are matched to characters by position in listHeroUse; a character beyond the end
    // of audioHero is shown silently.
    if (index < static_cast<int>(audioHero.size())) PlayAudioHero(audioHero[static_cast<size_t>(index)]);
}

GameObject* PageConstructHero::MakePreview(const GameObject& original) {
    GameObject* preview = world().Instantiate(original, nullptr, pointShowHero, true);
    Modules::SetLayer(preview, "ZRP-Hero", true);
    if (GameObject* page = Modules::containHeroConstruct.Get()) preview->SetParent(page, true);
    // Scale and rotation are applied after the parent is set, so attaching the preview to the page
    // cannot alter them.
    preview->transform.localScale = scaleShowHero;
    preview->transform.SetRotation(Quaternion::Euler({0, 180, 0}));
    if (auto* hero = preview->GetComponent<HeroController>()) {
        hero->SetupShowMenu(2);
        hero->CallAniMenu(hero->aniIdleMenu, 1, true);
    }
    return preview;
}

// Returns the existing preview when there is one. One made here is stored in heroChooseShow, so
// further board taps reuse it and LoadHeroChoose later destroys it. The result is null when there
// is no preview and the character list is empty or its first object has no entry.
GameObject* PageConstructHero::Rider() {
    // The selected character has no template (an old save, a character taken out): the board is shown
    // on the first character rather than on nothing; the characters tab keeps showing no preview.
    if (!heroChooseShow && !Modules::listHeroUse.empty() && EntryOf(Modules::listHeroUse.front().Get()))
        heroChooseShow = MakePreview(*Modules::listHeroUse.front());
    return heroChooseShow.Get();
}

void PageConstructHero::LoadSkisChoose() {
    const auto found = FindTemplate(Modules::listSkisUse, codeSkisChoose);
    if (!found) return;
    GameObject* board = found->first;
    // The caption, description and badge are filled before the rider is sought, so they appear
    // even when there is no character to stand on the board.
    ShowEntry(SkisTab(), *EntryOf(board));
    GameObject* rider = Rider();
    if (!rider) return;
    // The rider may be the characters tab's preview or one already posed for another board, so
    // position, scale and rotation are all set again.
    rider->transform.SetPosition(pointShowSkis);
    rider->transform.localScale = scaleShowSkis;
    rider->transform.SetRotation(Quaternion::Euler({20, 180, 0}));
    auto* hero = rider->GetComponent<HeroController>();
    if (!hero) return;
    hero->mySkis = board;
    hero->SetupShowMenu(2);
    hero->CallAniMenu(hero->aniRunSkis, 1, true);
    // The previous board comes off before the new one goes on; otherwise each tap would add
    // another board to the same rider.
    Modules::RemoveModelUseItem(&rider->transform, "Skis");
    Modules::SetModelUseItem(&rider->transform, hero->codeBody, board, "Skis", true);
    // Repeated although MakePreview already set the layer, because the board was attached after
    // that and must be on the preview's layer too.
    Modules::SetLayer(rider, "ZRP-Hero", true);
    for (const Ref<GameObject>& part : hero->listObjectHide)
        SetShown(part.Get(), false);
}

void PageConstructHero::ButtonCoinHeroClick() {
    ButtonCoinClick(HeroTab());
}

void PageConstructHero::ButtonCoinSkisClick() {
    ButtonCoinClick(SkisTab());
}

void PageConstructHero::ButtonCoinClick(Tab tab) {
    // Returns before any coin or selection can change. The flag belongs to one tab, so a refusal
    // over a character leaves the hoverboard button working.
    if (tab.showError) return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    const auto found = FindTemplate(tab.templates, tab.codeChoose);
    if (!found) return;
    // The price is the template's own; the entry in use is owned whatever the list says.
    const bool owned = tab.codeChoose == tab.codeUse || Holds(tab.unlocked, tab.codeChoose);
    if (!owned) {
        const int price = static_cast<int>(EntryOf(found->first)->cost);
        // Having exactly the price is enough. With a price of 1500, a player with 1200 coins is
        // refused and keeps them all, and one with 2000 is left with 500.
        if (Modules::totalCoin < price) {
            ShowMessageError(tab, LanguageLabel::Current(AllLanguages::heroNotEnough));
            return;
        }
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        if (Text* coins = textCoin.Get()) coins->text = std::to_string(Modules::totalCoin);
        // Reached only for an entry not yet owned, so its code is not added to the list twice.
        tab.unlocked.push_back(tab.codeChoose);
        tab.saveUnlocked();
    }
    if (Text* value = tab.textValue) value->text = LanguageLabel::Current(AllLanguages::heroSelected);
    // From here on, an entry just bought and one owned before are treated alike: both become the
    // selection at once, with no second press.
    tab.valueOrigin = LanguageLabel::Current(AllLanguages::heroSelected);
    tab.codeUse = tab.codeChoose;
    tab.saveUse();
    Modules::statusGame = StatusGame::over;
}

void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
    ShowMessageError(HeroTab(), textError);
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
    ShowMessageError(SkisTab(), textError);
}

void PageConstructHero::ShowMessageError(Tab tab, const std::string& textError) {
    tab.showError = true;
    if (Text* value = tab.textValue) {
        value->text = textError;
        value->color = colorError;
    }
    // The reset is called by name, so it gets no Tab; each tab names its own method, which builds
    // the Tab again when it runs.
    Invoke(tab.resetMethod, 1);
}

void PageConstructHero::ResetValueOriginHero() {
    ResetValueOrigin(HeroTab());
}

void PageConstructHero::ResetValueOriginSkis() {
    ResetValueOrigin(SkisTab());
}

void PageConstructHero::ResetValueOrigin(Tab tab) {
    tab.showError = false;
    if (Text* value = tab.textValue) {
        // Uses the caption stored at the time of the reset, which may belong to an entry tapped
        // after the refusal.
        value->text = tab.valueOrigin;
        value->color = tab.colorOrigin;
    }
}

void PageConstructHero::PlayAudioHero(const SoundClip& audioPlay) {
    AudioSource* source = gameObject().GetComponent<AudioSource>();
    // Without an audio source, or with an empty clip, the character is simply shown without sound
    // and the clip already playing is left alone.
    if (!source || !audioPlay) return;
    source->clip = audioPlay;
    source->Play();
}

void PageConstructHero::ButtonPlayClick() {
    LeavePage::Play(Modules::containHeroConstruct.Get(), Modules::audioButton);
}

void PageConstructHero::ButtonGoHomeClick() {
    LeavePage::GoHome(Modules::containHeroConstruct.Get());
}

void PageConstructHero::ButtonRankClick() {
    LeavePage::Rank(Modules::containHeroConstruct.Get());
}

void PageConstructHero::Update() {
    // The back key leaves by the same path as the home button.
    if (Input::GetKeyDown(Input::kBackKey)) ButtonGoHomeClick();
}

}  // namespace vantrek
