/*
 * Checks the settings dialog, the language list opened beside it and the measuring of label
 * lengths. The fixture launches the game, builds a small dialog with the labels and slider the
 * tests need, and opens it. Button and slider calls then change the static Modules values. A
 * relaunch shows which of these reached the saved data.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/AutoScaleUILabel.h"
#include "game/localisation/MessageListLanguage.h"
#include "game/localisation/MessageSetting.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

class SettingsDialogTest : public test::GameStateFixture {
  protected:
    // The launch loads the settings first. The labels and the slider are connected before the
    // dialog opens, because opening it fills them from those settings.
    SettingsDialogTest() {
        Launch();
        GameObject* box = world.CreateObject("Setting");
        dialog = box->AddComponent<MessageSetting>();
        effects = world.CreateObject("Effects", box)->AddComponent<Text>();
        dialog->valueReducedEffect = effects;
        title = world.CreateObject("Title", box)->AddComponent<Text>();
        dialog->textTitle = title;
        slider = world.CreateObject("Slider", box)->AddComponent<Slider>();
        dialog->sliderSensitivity = slider;
        dialog->StartShowMessage();
    }

    void Relaunch() {
        // One frame passes between the last action and the new launch, which then reads the
        // settings back from storage.
        world.Frame(1.0 / 60);
        Launch();
    }

    MessageSetting* dialog = nullptr;
    Text* effects = nullptr;
    Text* title = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SettingsDialogTest, TheEffectsButtonGoesHighLowMediumHigh) {
    const char* shown[] = {"Low", "Medium", "High"};
    // The dialog opens at High, so three presses go through Low and Medium and end where they
    // began.
    for (const char* level : shown) {
        dialog->ButtonReducedEffects();
        EXPECT_EQ(effects->text, level);
    }
    Modules::reducedEffect = 7;  // out of range: shown as High, Low next
    dialog->StartShowMessage();
    EXPECT_EQ(effects->text, "High");
    // An out-of-range 7 is treated like High, so the next press gives 2, the value of Low, instead
    // of counting on from 7.
    dialog->ButtonReducedEffects();
    EXPECT_EQ(Modules::reducedEffect, 2);
}

TEST_F(SettingsDialogTest, EveryChangeSurvivesARelaunchOnceTheDialogIsClosed) {
    // Both ends of the slider are tried before the final position. The setting is a whole number
    // out of 100, so 0.734 becomes 73.
    for (float position : {0.0f, 1.0f, 0.734f}) {
        slider->value = position;
        dialog->SliderSensitivity();
    }
    EXPECT_EQ(Modules::valueSensitivity, 73);
    dialog->ButtonReducedEffects();
    dialog->ButtonCurvedWorld();
    // Closing comes before the relaunch, since the changes are expected to last once the dialog
    // has been closed.
    dialog->ButtonCloseMessage();
    Relaunch();
    EXPECT_EQ(Modules::valueSensitivity, 73);
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(Modules::curvedWorld, 0);
}

TEST_F(SettingsDialogTest, APickedLanguageRefreshesTheDialogAndOutlivesALaterDeviceLanguage) {
    GameObject* list = world.CreateObject("LanguageList");
    auto* languages = list->AddComponent<MessageListLanguage>();
    // Connects the list with the dialog, so that picking a language can renew the title already on
    // screen.
    languages->settingBox = &dialog->gameObject();
    languages->ChangeLanguage(3);
    EXPECT_EQ(title->text, AllLanguages::menuSetting[3]);
    device->SetSystemLanguage("ru");
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, 3);
    // Picking a language by hand also ends the automatic check. Otherwise the Russian device would
    // replace the choice at the next launch.
    EXPECT_EQ(Modules::autoCheckLang, 0);
}

TEST_F(SettingsDialogTest, RebuildingTheLanguageListLeavesOneRowPerLanguage) {
    GameObject* list = world.CreateObject("LanguageList");
    auto* languages = list->AddComponent<MessageListLanguage>();
    GameObject* content = world.CreateObject("Content", list);
    // The single row that serves as the pattern for the others, with a label and a button for each
    // language.
    GameObject* item = world.CreateObject("Item", content);
    world.CreateObject("Name", item)->AddComponent<Text>();
    item->AddComponent<ButtonLanguage>();
    languages->contentList = content;
    // The second round rebuilds a list that is already full. Rows left from the first round would
    // raise the count above eleven.
    for (int i = 0; i < 2; ++i) {
        languages->StartShowMessage();
        // The rows are counted after a frame, when the rebuilding has settled.
        world.Frame(1.0 / 60);
        EXPECT_EQ(content->childCount(), AllLanguages::listLangShort.size());
    }
    // The position in the list, the index in the button and the label must agree, or a tap would
    // pick a different language from the one shown.
    EXPECT_EQ(content->child(7)->GetComponent<ButtonLanguage>()->indexLang, 7);
    EXPECT_EQ(content->child(7)->Find("Name")->GetComponent<Text>()->text, AllLanguages::listLanguage[7]);
}

// The texts are UTF-8, where a letter may take several bytes: the Russian word has 7 letters in 14
// bytes, the Japanese one 4 in 12. Counting bytes would make those plates far too wide.
TEST(AutoScaleUILabel, ThePlateGrowsByCharactersNotBytes) {
    const std::pair<const char*, size_t> cases[] = {
        {"", 0}, {"SHOP", 4}, {"Магазин", 7}, {"ショップ", 4}, {"متجر", 4}};
    for (auto [text, count] : cases)
        EXPECT_EQ(AutoScaleUILabel::CharacterCount(text), count) << text;
}

}  // namespace
}  // namespace vantrek
