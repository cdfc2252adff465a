/*
 * Shows the settings held by Modules in a dialog's labels and changes them when its buttons are
 * clicked. StartShowMessage fills the dialog at each opening. A toggle's handler then changes its
 * value in Modules, has ShowValues redraw the value labels from there and ends in Saved. Binding a
 * key spans several frames: a click starts a capture in Controls and raises waitingForKey_, and
 * Update sees the capture end, redraws and saves. The dialog keeps no copy of the settings, so a
 * change has to reach Modules before the labels are redrawn or the values stored.
 */
#include "game/localisation/MessageSetting.h"

#include <cmath>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Controls.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MessageSetting);

void MessageSetting::Reflect(ClassBuilder<MessageSetting>& t) {
#define VANTREK_SETTING_FIELD(name) t.Field(#name, &MessageSetting::name);
// The fields are listed once and X is applied to each, so the reflected name and the member
// pointer come from the same word and cannot drift apart. A reference added to the class is
// reflected once it is listed here too.
#define VANTREK_SETTING_FIELDS(X) \
    X(valueLanguage)              \
    X(valueVolumeBG)              \
    X(valueVolumeAT)              \
    X(valueReducedEffect)         \
    X(valueSkyEffect)             \
    X(valueCountryEnemy)          \
    X(valueCurvedWorld)           \
    X(valueKeyBinding)            \
    X(iconFlag)                   \
    X(sliderSensitivity)          \
    X(listLanguages)              \
    X(curvedWorld)                \
    X(textTitle)                  \
    X(textLanguage)               \
    X(textBGMusic)                \
    X(textAGMusic)                \
    X(textLevelEffect)            \
    X(textSkyEffect)              \
    X(textSensitivity)            \
    X(textCompetitor)             \
    X(textCurvedWorld)            \
    X(textKeyAction)              \
    X(textController)             \
    X(textButtonPrivacyPolicy)    \
    X(textButtonQuitGame)
    VANTREK_SETTING_FIELDS(VANTREK_SETTING_FIELD)
#undef VANTREK_SETTING_FIELDS
#undef VANTREK_SETTING_FIELD
    t.Method("StartShowMessage", &MessageSetting::StartShowMessage)
        .Method("ButtonLanguageClick", &MessageSetting::ButtonLanguageClick)
        .Method("ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick)
        .Method("ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick)
        .Method("ButtonReducedEffects", &MessageSetting::ButtonReducedEffects)
        .Method("SliderSensitivity", &MessageSetting::SliderSensitivity)
        .Method("ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy)
        .Method("ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld)
        .Method("ButtonKeyActionClick", &MessageSetting::ButtonKeyActionClick)
        .Method("ButtonKeyBindingClick", &MessageSetting::ButtonKeyBindingClick)
        .Method("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage)
        .Method("ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy)
        .Method("ButtonQuitGame", &MessageSetting::ButtonQuitGame);
}

namespace {

// Only 1 reads as on; 0 and every other number read as off, which agrees with Toggled turning
// anything but 1 into 1.
const LanguageTextList& OnOff(int value) {
    return value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff;
}

// The larger number is the lower level: 2 is low, 1 is medium, and 0 or any unexpected value falls
// through to high.
const LanguageTextList& EffectLevel(int value) {
    if (value == 2) return AllLanguages::menuLow;
    if (value == 1) return AllLanguages::menuMedium;
    return AllLanguages::menuHigh;
}

int Toggled(int value) {
    return value == 1 ? 0 : 1;
}

// The cards of menuControls: no controller, waiting for a key, then the moves in the order of
// Controls::kActions.
constexpr size_t kNoControllerCard = 0;
constexpr size_t kPressAKeyCard = 1;
// The card of move i is menuControls[kFirstActionCard + i]: the third move, index 2, has card 4.
// menuControls therefore needs two cards more than there are moves.
constexpr size_t kFirstActionCard = 2;

// The separator goes in front of each key but the first, when names is still empty: keys A and
// Left give "A / Left". A move without keys gives an empty text.
std::string KeyNames(ControlAction action) {
    std::string names;
    for (const std::string& key : Controls::Keys(action))
        names += (names.empty() ? "" : " / ") + key;
    return names;
}

}  // namespace

// The fixed titles are set here and nowhere else in the dialog, so after a change of language they
// follow once this method has run again. Later clicks redraw just the values.
void MessageSetting::StartShowMessage() {
    openedFrame_ = Time::frameCount();
    const int language = Modules::indexLanguage;
    // A language beyond the end of the flag list keeps the sprite shown before.
    if (Image* flag = iconFlag.Get(); flag && language < static_cast<int>(AllLanguages::listIconLang.size()))
        flag->SetSprite(AllLanguages::listIconLang[static_cast<size_t>(language)]);
    LanguageLabel::Title(textTitle.Get(), AllLanguages::menuSetting);
    LanguageLabel::Title(textLanguage.Get(), AllLanguages::menuLanguage);
    LanguageLabel::Title(textBGMusic.Get(), AllLanguages::menuBGMusic);
    LanguageLabel::Title(textAGMusic.Get(), AllLanguages::menuActionSound);
    LanguageLabel::Title(textLevelEffect.Get(), AllLanguages::menuLevelEffect);
    LanguageLabel::Title(textSkyEffect.Get(), AllLanguages::menuSkyEffect);
    LanguageLabel::Title(textSensitivity.Get(), AllLanguages::menuSensitivity);
    LanguageLabel::Title(textCompetitor.Get(), AllLanguages::menuCompititor);
    LanguageLabel::Title(textCurvedWorld.Get(), AllLanguages::menuCurvedWorld);
    LanguageLabel::Title(textButtonPrivacyPolicy.Get(), AllLanguages::menuPrivacyPolicy);
    LanguageLabel::Title(textButtonQuitGame.Get(), AllLanguages::menuQuitGame);
    ShowValues();
    ShowController();
    // The setting is a whole percentage and the slider a fraction: a stored 75 puts it at 0.75.
    // The cast comes before the division, which in integers would give 0 for anything below 100.
    if (Slider* slider = sliderSensitivity.Get())
        slider->value = static_cast<float>(Modules::valueSensitivity) / 100;
}

// Redraws every value rather than the changed one, so a handler need not know which label is its
// own.
void MessageSetting::ShowValues() {
    LanguageLabel::TitleFont(valueLanguage.Get());
    // The short name is one plain text, not a list with a text per language, so it is written
    // directly. The index is used as it is: Modules::indexLanguage must lie within listLangShort.
    if (Text* label = valueLanguage.Get())
        label->text = AllLanguages::listLangShort[static_cast<size_t>(Modules::indexLanguage)];
    LanguageLabel::Title(valueVolumeBG.Get(), OnOff(Modules::volumeBackground));
    LanguageLabel::Title(valueVolumeAT.Get(), OnOff(Modules::volumeAction));
    LanguageLabel::Title(valueReducedEffect.Get(), EffectLevel(Modules::reducedEffect));
    LanguageLabel::Title(valueSkyEffect.Get(), OnOff(Modules::skyEffect));
    LanguageLabel::Title(valueCountryEnemy.Get(),
                         Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend);
    LanguageLabel::Title(valueCurvedWorld.Get(), OnOff(Modules::curvedWorld));
    ShowKeyBinding();
}

// Draws the move at keyAction_ and, beside it, either the prompt for a key or the keys bound now.
// waitingForKey_ decides which, so it has to be set before the call. keyAction_ must stay below
// Controls::kActionCount, as it indexes both kActions and the cards.
void MessageSetting::ShowKeyBinding() {
    const ControlAction action = Controls::kActions[keyAction_];
    LanguageLabel::Title(textKeyAction.Get(), AllLanguages::menuControls[kFirstActionCard + keyAction_]);
    if (waitingForKey_) {
        LanguageLabel::Title(valueKeyBinding.Get(), AllLanguages::menuControls[kPressAKeyCard]);
        return;
    }
    // Key names are the keyboard's own and read the same in every language.
    LanguageLabel::TitleFont(valueKeyBinding.Get());
    if (Text* label = valueKeyBinding.Get()) label->text = KeyNames(action);
}

// Keeps the name it drew in controllerShown_. Update compares that with the current name in each
// frame and comes back here only when they differ, so the label is not rewritten all the time.
void MessageSetting::ShowController() {
    controllerShown_ = Controls::controllerName();
    if (controllerShown_.empty()) {
        LanguageLabel::Body(textController.Get(), AllLanguages::menuControls[kNoControllerCard]);
        return;
    }
    LanguageLabel::BodyFont(textController.Get());
    if (Text* label = textController.Get()) label->text = controllerShown_;
}

void MessageSetting::Saved() {
    Modules::SaveSettingValue();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageSetting::ButtonLanguageClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    GameObject* list = listLanguages.Get();
    if (!list) return;
    list->SetActive(true);
    FireTrigger(list, "TriOpen");
    CallOn(list, "MessageListLanguage", "StartShowMessage");
}

void MessageSetting::ButtonVolumeBGClick() {
    Modules::volumeBackground = Toggled(Modules::volumeBackground);
    ShowValues();
    // The loop is asked for after either change, on and off alike, and once volumeBackground has
    // its new value. Without a world or a main camera the setting still changes and is saved.
    if (World* world = World::Current())
        if (GameObject* camera = world->FindWithTag("MainCamera"))
            Modules::PlayAudioClipLoop(Modules::audioBackgrond, &camera->transform);
    Saved();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Toggled(Modules::volumeAction);
    ShowValues();
    Saved();
}

void MessageSetting::ButtonReducedEffects() {
    const int level = Modules::reducedEffect;
    // Steps down by one and wraps: 2, 1, 0, 2, which the label shows as low, medium, high, low.
    // Any other stored value becomes 2, so one click brings it back into range.
    Modules::reducedEffect = level == 2 ? 1 : level == 1 ? 0 : 2;
    ShowValues();
    Saved();
}

void MessageSetting::SliderSensitivity() {
    // Rounds to the nearest percent: 0.756 gives 76, where a plain cast would cut it to 75.
    if (const Slider* slider = sliderSensitivity.Get())
        Modules::valueSensitivity = static_cast<int>(std::lround(slider->value * 100));
    Modules::UpdateValueSensitivity();
}

void MessageSetting::ButtonCountryEnemy() {
    Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
    ShowValues();
    Saved();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Toggled(Modules::curvedWorld);
    ShowValues();
    // Two things share a name: curvedWorld is the dialog's reference to an object,
    // Modules::curvedWorld the number that decides whether that object is shown. The number must
    // be toggled first.
    SetShown(curvedWorld.Get(), Modules::curvedWorld == 1);
    Saved();
}

// Moves on to the next move and wraps after the last. A capture still running belongs to the move
// being left, so it is cancelled before keyAction_ changes. Lowering waitingForKey_ as well keeps
// Update from taking the cancelled capture for a finished one and saving.
void MessageSetting::ButtonKeyActionClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Controls::CancelCapture();
    waitingForKey_ = false;
    keyAction_ = (keyAction_ + 1) % Controls::kActionCount;
    ShowKeyBinding();
}

// Only asks for a key and returns. Update picks up the outcome once Controls has stopped
// capturing, and nothing is saved before then.
void MessageSetting::ButtonKeyBindingClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Controls::StartCapture(Controls::kActions[keyAction_]);
    waitingForKey_ = true;
    ShowKeyBinding();
}

void MessageSetting::ButtonCloseMessage() {
    // A key still awaited is given up first, or a key pressed after the dialog has closed could be
    // bound.
    Controls::CancelCapture();
    waitingForKey_ = false;
    // The slider only hands its value to the swipes while it moves; closing saves it with the rest, so
    // that it survives a relaunch.
    Saved();
    FireTrigger(&gameObject(), "TriClose");
}

void MessageSetting::Update() {
    // The key to bind came (or Escape gave up waiting), and controllers come and go while the dialog is open.
    if (waitingForKey_ && !Controls::capturing()) {
        // The flag falls before the redraw, so that the keys are drawn instead of the prompt and
        // this block runs once per capture. The keys are read anew, which covers both a new key
        // and a wait given up.
        waitingForKey_ = false;
        ShowKeyBinding();
        Saved();
    }
    if (Controls::controllerName() != controllerShown_) ShowController();
    // While the list of languages is active, the back key does not close the dialog behind it. A
    // dialog opened in frame 100 reacts to the key from frame 101 on.
    const GameObject* list = listLanguages.Get();
    // The back key that opened the dialog in this frame is not also the one that closes it.
    if (Input::GetKeyDown(Input::kBackKey) && Time::frameCount() != openedFrame_ &&
        !(list && list->activeSelf()))
        ButtonCloseMessage();
}

// The address is read from the settings at each click; without a current device the button does
// nothing.
void MessageSetting::ButtonPrivacyPolicy() {
    if (Device* device = Device::Current()) device->OpenURL(Settings::GetString("privacyPolicyUrl"));
}

void MessageSetting::ButtonQuitGame() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (Device* device = Device::Current()) device->Quit();
}

}  // namespace vantrek
