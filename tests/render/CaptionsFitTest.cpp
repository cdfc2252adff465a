#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/services/EngineServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITree.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "render/LabelText.h"
#include "tests/render/OffscreenContext.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

constexpr double kFrame = 1.0 / 60;
// Shaping rounds each run to whole pixels: a pixel over its box is not yet a caption that spills.
constexpr float kTolerance = 1;

void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i)
        world.Frame(kFrame);
}

// A button's handler as the screen's buttons call it; an empty component switches the object on or
// off (method "on" or "off").
struct Call {
    std::string path, component, method;
    std::vector<Json> args;
};

// One screen a player meets: how it is opened from the menu and how it is left again.
struct Screen {
    std::string name;
    std::vector<Call> open;
    std::vector<Call> close;
    // Further states of the screen, each checked after it is reached (through the callback).
    std::function<void(World&, const std::function<void()>&)> walk;
};

const std::vector<Call> kGoHome = {{"/MainCamera", "PageMainGame", "ResetGame", {}}};

// The real game from its loading screen to the menu, at phone size, with the renderer's own fonts and
// shaping measuring every label that the layout shows.
class CaptionsFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings::Load(VANTREK_CONTENT_DIR);
        world.SetContent(&content);
        Device& device = InstallEngineServices(world, data.path(), std::make_unique<SilentAudioBackend>());
        device.SetUniqueIdentifier("c4d5e6f708192a3b");
        device.SetSystemLanguage("en_US.UTF-8");
        world.LoadSceneNow(content.firstScene());
        for (int i = 0; i < 30 * 60 && world.sceneName() != content.mainScene(); ++i)
            world.Frame(kFrame);
        ASSERT_EQ(world.sceneName(), content.mainScene());
        Frames(30);
    }
    void TearDown() override { world.Shutdown(); }

    void Frames(int n) { vantrek::Frames(world, n); }

    void Do(const std::vector<Call>& calls) {
        for (const Call& call : calls) {
            GameObject* object = world.Find(call.path);
            ASSERT_NE(object, nullptr) << call.path;
            if (call.component.empty()) {
                SetShown(object, call.method == "on");
            } else {
                Component* target = object->GetComponent(call.component);
                ASSERT_NE(target, nullptr) << call.path << "#" << call.component;
                target->CallMethod(call.method, call.args);
            }
            Frames(2);
        }
        Frames(40);
    }

    // What is wrong with the labels shown now: overflowing boxes, words covered by an icon beside
    // them, and captions left in English.
    void Check(const std::string& screen, int language) {
        const std::vector<UIDrawItem>& items = UITree::DrawList(world);
        for (size_t i = 0; i < items.size(); ++i) {
            if (const auto* plate = dynamic_cast<const Image*>(items[i].graphic);
                plate && plate->drawColor().a > 0)
                CheckCut(screen + ": " + plate->gameObject().Path(), *plate, items[i].rect, items[i].clip);
            const auto* text = dynamic_cast<const Text*>(items[i].graphic);
            if (!text || text->text.empty() || text->drawColor().a <= 0) continue;
            const LabelText label = LabelText::Of(*text, items[i].rect);
            if (label.block.text.empty() || label.block.width <= 0) continue;
            const LaidOutText& laid = painter.layout().Layout(label.block);
            const std::string where = screen + ": " + text->gameObject().Path() + " in " +
                                      AllLanguages::listLangShort[static_cast<size_t>(language)] + " (\"" +
                                      text->text + "\")";
            // The lines' letters must fit, not the leading above the first and below the last.
            const float leading = laid.lineHeight - static_cast<float>(label.block.pixelSize);
            const float wide = laid.width - label.block.width,
                        tall = laid.height - leading - label.block.height;
            if (wide > kTolerance || tall > kTolerance) {
                std::ostringstream s;
                s << where << " is " << std::lround(laid.width) << " x " << std::lround(laid.height)
                  << " in a box of " << std::lround(label.block.width) << " x "
                  << std::lround(label.block.height);
                Report(s.str());
            }
            const ScreenRect ink = InkOf(items[i].rect, laid);
            CheckCovered(where, *text, ink, items, i);
            CheckUnderPanel(where, *text, ink, items, i);
            CheckCut(where, *text, ink, items[i].clip);
            if (language != 0) CheckTranslated(where, *text, language);
        }
    }

    // Where the words of a laid-out label stand on the screen, a pixel in from each side.
    static ScreenRect InkOf(const ScreenRect& rect, const LaidOutText& laid) {
        ScreenRect ink{rect.xMax, rect.yMax, rect.xMin, rect.yMin};
        for (const PlacedRun& run : laid.runs) {
            ink.xMin = std::min(ink.xMin, rect.xMin + run.x);
            ink.xMax = std::max(ink.xMax, rect.xMin + run.x + static_cast<float>(run.entry.width));
        }
        // Lines stand from the top of the laid-out block; the rect's y grows upwards.
        ink.yMax = rect.yMax - laid.top;
        ink.yMin = ink.yMax - laid.height;
        return {ink.xMin + kTolerance, ink.yMin + kTolerance, ink.xMax - kTolerance, ink.yMax - kTolerance};
    }

    // An icon beside a label, drawn after it, must not lie over its words.
    void CheckCovered(const std::string& where, const Text& text, const ScreenRect& ink,
                      const std::vector<UIDrawItem>& items, size_t index) {
        for (size_t j = index + 1; j < items.size(); ++j) {
            const auto* icon = dynamic_cast<const Image*>(items[j].graphic);
            if (!icon || icon->drawColor().a <= 0 ||
                icon->gameObject().parent() != text.gameObject().parent() || IsOverlay(*icon))
                continue;
            const ScreenRect over = ink.Intersect(items[j].rect);
            if (over.width() > 0 && over.height() > 0)
                Report(where + " lies under " + icon->gameObject().Path() + " over " +
                       std::to_string(std::lround(over.width())) + " px");
        }
    }

    // No panel of another element lies over a label's words: a plate drawn after the label on the same
    // canvas that is neither the label's own background nor a sibling icon (checked above). A page or a
    // dialog, a canvas of its own, covers the canvases below it on purpose, and so do pictures that fill
    // the screen (a dimmed background, the crack of the glass).
    void CheckUnderPanel(const std::string& where, const Text& text, const ScreenRect& ink,
                         const std::vector<UIDrawItem>& items, size_t index) {
        const GameObject* layer = CanvasOf(text.gameObject());
        for (size_t j = index + 1; j < items.size(); ++j) {
            const auto* plate = dynamic_cast<const Image*>(items[j].graphic);
            if (!plate || plate->drawColor().a <= 0) continue;
            const GameObject& object = plate->gameObject();
            if (object.parent() == text.gameObject().parent() || IsAbove(object, text.gameObject())) continue;
            if (CanvasOf(object) != layer || FillsTheScreen(items[j].rect)) continue;
            const ScreenRect over = ink.Intersect(items[j].rect);
            if (over.width() > 0 && over.height() > 0)
                Report(where + " lies under the panel " + object.Path() + " over " +
                       std::to_string(std::lround(over.width())) + " x " +
                       std::to_string(std::lround(over.height())) + " px");
        }
    }

    static bool IsAbove(const GameObject& ancestor, const GameObject& object) {
        for (const GameObject* o = object.parent(); o; o = o->parent())
            if (o == &ancestor) return true;
        return false;
    }

    // The canvas an object draws on: the nearest that sorts on its own (a dialog), else the outermost.
    static const GameObject* CanvasOf(const GameObject& object) {
        const GameObject* outermost = nullptr;
        for (const GameObject* o = &object; o; o = o->parent()) {
            const auto* canvas = o->GetComponent<Canvas>();
            if (canvas && canvas->overrideSorting) return o;
            if (canvas) outermost = o;
        }
        return outermost;
    }

    static bool FillsTheScreen(const ScreenRect& rect) {
        const ScreenRect screen = RectTransform::CanvasPlacement(1).rect;
        return rect.Intersect(screen) == screen;
    }

    // A picture stretched over its whole parent (a lock over a locked button) covers on purpose.
    static bool IsOverlay(const Image& image) {
        const auto* rect = image.gameObject().GetComponent<RectTransform>();
        return rect && rect->anchorMin == Vector2{0, 0} && rect->anchorMax == Vector2{1, 1};
    }

    // A label or a plate in a view that cannot scroll must stand wholly inside it.
    void CheckCut(const std::string& where, const Graphic& graphic, const ScreenRect& ink,
                  const std::optional<ScreenRect>& clip) {
        if (!clip) return;
        for (const GameObject* o = &graphic.gameObject(); o; o = o->parent())
            if (o->GetComponent<ScrollRect>()) return;
        const ScreenRect inside = ink.Intersect(*clip);
        if (inside != ink)
            Report(where + " is cut by the edge of its view by " +
                   std::to_string(
                       std::lround(std::max(ink.height() - inside.height(), ink.width() - inside.width()))) +
                   " px");
    }

    // A caption that shows a key's English text, which is none of the language's own texts.
    void CheckTranslated(const std::string& where, const Text& text, int language) {
        const auto l = static_cast<size_t>(language);
        bool english = false;
        for (const LanguageTextList* key : kKeys) {
            if ((*key)[l] == text.text) return;
            english = english || (*key)[0] == text.text;
        }
        if (english) Report(where + " stays English");
    }

    void Report(const std::string& line) {
        if (seen.insert(line).second) faults.push_back(line);
    }

    void Tour(const std::vector<Screen>& screens) {
        for (int language = 0; language < static_cast<int>(AllLanguages::listLangShort.size()); ++language) {
            Call change{"/Canvas/LanguageList", "MessageListLanguage", "ChangeLanguage", {language}};
            Do({change});
            for (const Screen& screen : screens) {
                Do(screen.open);
                Check(screen.name, language);
                if (screen.walk) screen.walk(world, [&] { Check(screen.name, language); });
                Do(screen.close);
            }
        }
    }

    static inline const std::vector<const LanguageTextList*> kKeys = [] {
        std::vector<const LanguageTextList*> keys;
#define VANTREK_KEY_OF(key) keys.push_back(&AllLanguages::key);
        VANTREK_PLAIN_TEXT_KEYS(VANTREK_KEY_OF)
#undef VANTREK_KEY_OF
        return keys;
    }();

    OffscreenContext context;
    FontLibrary fonts;
    TextAtlas atlas;
    TextPainter painter{fonts, atlas};
    test::TempDirectory data;
    ContentLibrary content{VANTREK_CONTENT_DIR};
    World world;
    std::vector<std::string> faults;
    std::set<std::string> seen;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += "\n  " + line;
    return out;
}

// Every dialog of the main canvas, opened as its button opens it: switched on, then filled by its own
// component where the dialog fills itself (the others are filled by the page, or by their labels' keys).
std::vector<Screen> Dialogs() {
    std::vector<Screen> screens;
    const char* filled[][2] = {
        {"/Canvas/SaveMe", "MessageSaveMe"},        {"/Canvas/NotEnoughKeys", "MessageBuyKeys"},
        {"/Canvas/Setting", "MessageSetting"},      {"/Canvas/LanguageList", "MessageListLanguage"},
        {"/Canvas/RateBox", "MessageRate"},         {"/Canvas/ShareFBBox", "MessageShareFB"},
        {"/Canvas/InviteFBBox", "MessageInviteFB"},
    };
    for (const auto& [path, component] : filled)
        screens.push_back({path,
                           {{path, "", "on", {}}, {path, component, "StartShowMessage", {}}},
                           {{path, "", "off", {}}}});
    for (const char* path : {"/Canvas/BonusFirst", "/Canvas/OnlineChoice", "/Canvas/FindOpponents",
                             "/Canvas/NetworkBox", "/Canvas/RoomBox"})
        screens.push_back({path, {{path, "", "on", {}}}, {{path, "", "off", {}}}});
    return screens;
}

// The rectangles drawn by the images that are children of the object at path.
std::vector<ScreenRect> PlatesUnder(World& world, const std::string& path) {
    std::vector<ScreenRect> rects;
    const GameObject* parent = world.Find(path);
    for (const UIDrawItem& item : UITree::DrawList(world))
        if (const auto* plate = dynamic_cast<const Image*>(item.graphic);
            plate && parent && plate->gameObject().parent() == parent)
            rects.push_back(item.rect);
    return rects;
}

// The power-up timers keep to the bottom band: wholly on the screen and below the run-start buttons,
// so neither covers the runner nor the road ahead.
void ExpectTimersInTheBottomBand(World& world) {
    const std::vector<ScreenRect> timers = PlatesUnder(world, "/Canvas/Play/ContainMesItems");
    const std::vector<ScreenRect> buttons = PlatesUnder(world, "/Canvas/Play/ContainButtonBuy");
    ASSERT_EQ(timers.size(), 3u) << "three power-ups, three timers";
    ASSERT_FALSE(buttons.empty()) << "the run-start buttons are shown";
    const ScreenRect screen = RectTransform::CanvasPlacement(1).rect;
    for (const ScreenRect& timer : timers) {
        EXPECT_EQ(timer.Intersect(screen), timer) << "a timer reaches off the screen";
        for (const ScreenRect& button : buttons)
            EXPECT_LE(timer.yMax, button.yMin) << "a timer stands beside or over a run-start button";
    }
}

// A first run: the head-up display, three power-ups' timers, each step of the tutorial as the moves
// advance it (the fifth shows the hoverbike's icon beside its words, or the send-off when no head
// start is left), the pause box and the count-down back into the run.
void WalkTheRun(World& world, const std::function<void()>& check) {
    for (int i = 0; i < 20 * 60 && Modules::statusGame != StatusGame::play; ++i)
        world.Frame(kFrame);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    GameObject* character = Modules::mainCharacter.Get();
    auto* hero = character ? character->GetComponent<HeroController>() : nullptr;
    ASSERT_NE(hero, nullptr);
    Frames(world, 2);
    check();
    for (TypeItems item : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint})
        hero->RunFunctionItem(item, 0, false);
    Frames(world, 30);
    check();
    ExpectTimersInTheBottomBand(world);
    for (int step = 0; step < 5; ++step) {
        hero->UpdateGuide(step);
        Frames(world, 2);
        check();
    }
    Modules::gameGuide = "YES";
    Modules::stepGuide = 4;
    const int headStarts = Modules::totalHeadStart;
    Modules::totalHeadStart = 0;
    hero->UpdateGuide(4);
    Modules::totalHeadStart = headStarts;
    Modules::gameGuide = "YES";
    Frames(world, 2);
    check();
    CallOn(world.Find("/MainCamera"), "PageMainGame", "ButtonPauseGameClick");
    Frames(world, 40);
    check();
    CallOn(world.Find("/Canvas/PauseBox"), "MessagePauseGame", "ButtonCloseClick");
    Frames(world, 20);
    check();
    // The count-down runs out before the player can leave the run again.
    const GameObject* countDown = world.Find("/Canvas/CountTimeResume");
    for (int i = 0; i < 5 * 60 && countDown && countDown->activeInHierarchy(); ++i)
        world.Frame(kFrame);
}

std::vector<Screen> Pages() {
    const std::string shop = "/ContainShopItem/MainCamera", hero = "/ContainHeroConstruct/MainCamera";
    const std::string box = "/ContainOpenBox/MainCamera";
    // Each entry of a list, chosen in turn: its card and its price or state.
    auto choose = [](std::string content, std::string handler) {
        return [content, handler](World& world, const std::function<void()>& check) {
            GameObject* list = world.Find(content);
            ASSERT_NE(list, nullptr) << content;
            for (GameObject* item : list->children())
                if (Component* click = item->GetComponent("ChangeImageClick")) {
                    click->CallMethod("ButtonClick", {handler});
                    Frames(world, 3);
                    check();
                }
        };
    };
    return {
        {"menu", {}, {}},
        {"missions",
         {{"/MainCamera", "PageMainGame", "ButtonMissionsClick", {}}},
         {{"/MenuOffers/MissionsBox", "", "off", {}}}},
        {"challenge",
         {{"/MainCamera", "PageMainGame", "ButtonChallengeClick", {}}},
         {{"/MenuOffers/ChallengeBox", "", "off", {}}}},
        {"shop", {{"/MainCamera", "PageMainGame", "ButtonShopClick", {}}}, {}},
        {"shop upgrades",
         {{shop, "PageShopItems", "ButtonUpgradesClick", {}}},
         {{shop, "PageShopItems", "ButtonGoHomeClick", {}}}},
        {"characters",
         {{"/MainCamera", "PageMainGame", "ButtonHeroClick", {}}},
         {},
         choose("/ContainHeroConstruct/PanelBuyHero/List/Viewport/Content", "ButtonHeroClick")},
        {"hoverboards",
         {{hero, "PageConstructHero", "ButtonBuySkisClick", {true}}},
         {{hero, "PageConstructHero", "ButtonGoHomeClick", {}}},
         choose("/ContainHeroConstruct/PanelBuySkis/List/Viewport/Content", "ButtonSkisClick")},
        {"run", {{"/MainCamera", "PageMainGame", "ClickPlayGame", {false}}}, kGoHome, WalkTheRun},
        {"leaderboards", {{"/MainCamera", "PageMainGame", "ButtonRankingClick", {}}}, kGoHome},
        {"rooms",
         {{"/MainCamera", "PageMainGame", "ButtonOnlineClick", {}},
          {"/Canvas/OnlineChoice", "MessageOnlineChoice", "ButtonLobby", {}}},
         {{"/Canvas/NetworkBox", "", "off", {}}}},
    };
}

TEST_F(CaptionsFitTest, EveryCaptionOfEveryScreenFitsItsBoxAndNoPanelCoversItInEveryLanguage) {
    std::vector<Screen> screens = Pages();
    for (Screen& dialog : Dialogs())
        screens.push_back(std::move(dialog));
    Tour(screens);
    EXPECT_TRUE(faults.empty()) << faults.size()
                                << " captions do not fit or lie under a panel:" << Joined(faults);
}

}  // namespace
}  // namespace vantrek
