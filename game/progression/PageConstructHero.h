#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/Modules.h"

namespace vantrek {

class EffectUpScore;

// The character page, on its container's "MainCamera": a characters tab and a hoverboard tab, each a
// row of live thumbnails (built one per fixed step, so a long list never holds a frame), a large
// preview of the entry last touched with its description and badge, and one button that shows the
// price, "UNLOCKED" or "SELECTED". Touching a thumbnail only previews; the button buys (for the
// template's own price) or selects. The selected entry always counts as owned. With too few coins the
// button reads "NOT ENOUGH" for a second and ignores clicks meanwhile.
//
// Each thumbnail model is posed on a stage of its own, out of the world's sight, and filmed by its
// button's "ThumbCamera" into the picture its "View" shows; the preview is filmed by the camera on
// this object.
//
// JSON: {"type": "PageConstructHero", "textKey": "...", ... every field below by name}
class PageConstructHero : public Component {
    VANTREK_COMPONENT(PageConstructHero)
    static void Reflect(ClassBuilder<PageConstructHero>& t);

    Ref<Text> textKey, textCoin;
    Ref<EffectUpScore> textHighScore;
    Ref<GameObject> panelBuyHero, panelBuySkis;
    Ref<Text> textValueHero, textValueSkis, textNoteHero, textNoteSkis;
    Ref<GameObject> contentHero, contentSkis, itemTempHero, itemTempSkis;
    Vector3 pointShowHero{}, pointShowSkis{}, pointShowThumHero{}, pointShowThumSkis{};
    Vector3 scaleShowHero{1, 1, 1}, scaleShowSkis{1, 1, 1}, scaleShowThumHero{1, 1, 1},
        scaleShowThumSkis{1, 1, 1};
    // How far apart the thumbnails' stages stand.
    Vector3 stepStageThum{20, 0, 0};
    Color colorError{1, 0, 0, 1};
    std::vector<float> valueScrollHero, valueScrollSkis;
    std::vector<SoundClip> audioHero;
    Ref<Image> iconHeroSale, iconSkisSale;
    Color colorOriginButBuyHero = Color::white(), colorOriginButBuySkis = Color::white();
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
    Ref<GameObject> heroChooseShow;
    std::string codeHeroChoose = "001", codeSkisChoose = "001";
    int indexChooseHero = 0, indexChooseSkis = 0;
    bool mesLoadListHero = false, mesLoadListSkis = false;
    int runLoadListHero = 0, runLoadListSkis = 0;
    bool showErrorHero = false, showErrorSkis = false;
    Ref<Text> textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;

    void CallStart();
    void ChangeAllLanguage();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void ShowMessageErrorHero(const std::string& textError);
    void ShowMessageErrorSkis(const std::string& textError);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();
    void LoadListHero();
    void LoadListSkis();
    void LoadHeroChoose();
    void LoadSkisChoose();
    void ResetButtonListHero(const std::string& codeActive);
    void ResetButtonListSkis(const std::string& codeActive);
    void PlayAudioHero(const SoundClip& audioPlay);
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    void FixedUpdate() override;
    void Update() override;

    // What the page reads off a character or board template; nothing for an object that is neither.
    struct Entry {
        std::string code;
        float cost = 0;
        int note = 0;
        std::string iconSale;
    };
    static std::optional<Entry> EntryOf(const GameObject* template_);

  private:
    struct Tab;
    Tab HeroTab();
    Tab SkisTab();
    void ShowTab(Tab tab, bool playAudio);
    void LoadList(Tab tab);
    void BuildThumbnail(Tab tab);
    void ButtonEntryClick(Tab tab, const std::string& code);
    void ButtonCoinClick(Tab tab);
    void ShowMessageError(Tab tab, const std::string& textError);
    void ResetValueOrigin(Tab tab);
    void ResetButtonList(Tab tab, const std::string& codeActive);
    // Shows an entry's badge, description card and price or state on its tab.
    void ShowEntry(Tab tab, const Entry& entry);
    // A copy of a character in the preview's place and pose.
    GameObject* MakePreview(const GameObject& original);
    // The character the board preview stands on: the previewed one, else the first character.
    GameObject* Rider();
};

}  // namespace vantrek
