#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "tests/support/RealGame.h"

namespace vantrek::test {
namespace {

// Every object of the scenes on the screen, active or not, and with `templates` the templates they
// used.
void EachObject(World& world, bool templates, const std::function<void(GameObject&)>& visit) {
    std::vector<GameObject*> stack;
    if (templates) stack.push_back(&world.templateRoot());
    for (const auto& root : world.roots())
        stack.push_back(root.get());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        visit(*object);
        for (GameObject* child : object->children())
            stack.push_back(child);
    }
}

std::string PathOf(const GameObject& object) {
    std::string path;
    for (const GameObject* o = &object; o; o = o->parent())
        path = "/" + o->name + path;
    return path;
}

// The names of the reference fields of `info` that must be set and are not: a single reference that is
// empty, or a list with an empty slot.
std::vector<std::string> UnsetReferences(const ClassInfo& info, const void* instance) {
    std::vector<std::string> unset;
    for (const FieldInfo& field : info.fields) {
        if (!field.isReference() || !field.optional.empty()) continue;
        for (const Object* target : field.references(instance))
            if (!target) {
                unset.push_back(field.name);
                break;
            }
    }
    return unset;
}

class MainSceneWiring : public RealGame {
  protected:
    HeroController* Hero() {
        GameObject* character = Modules::mainCharacter.Get();
        return character ? character->GetComponent<HeroController>() : nullptr;
    }
    // A run started as a player starts it, past the tutorial.
    void StartRun() {
        Modules::gameGuide = "NO";
        PageMainGame::OnMainCamera()->ClickPlayGame(true);
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i)
            world.Frame(kFrame);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
    }
};

// The scene on the screen (the menu after the loading screen): every reference a component of it
// holds, and every scene reference of the session, is set, unless its field says why it may stay empty.
TEST_F(MainSceneWiring, EveryReferenceOfTheMainSceneIsSetUnlessItsFieldSaysWhyNot) {
    std::vector<std::string> unset;
    for (const std::string& name : UnsetReferences(*ClassRegistry::FindStatic("Modules"), nullptr))
        unset.push_back("Modules." + name);
    EachObject(world, false, [&](GameObject& object) {
        for (const auto& component : object.components())
            for (const std::string& name : UnsetReferences(component->classInfo(), component.get()))
                unset.push_back(PathOf(object) + "#" + component->classInfo().name + "." + name);
    });
    std::string listed;
    for (const std::string& reference : std::set<std::string>(unset.begin(), unset.end()))
        listed += "\n  " + reference;
    EXPECT_TRUE(unset.empty()) << "references left empty:" << listed;
}

// What each scene reference of the main page must be, read through the session where it is handed on.
TEST_F(MainSceneWiring, EachSceneReferencePointsAtAnObjectOfItsKind) {
    using Check = std::function<bool(const GameObject&)>;
    const Check particles = [](const GameObject& o) {
        return !o.GetComponentsInChildren<ParticleSystem>(true).empty();
    };
    const Check model = [](const GameObject& o) {
        return o.GetComponent("ItemAddHero") && o.GetComponentInChildren<MeshRenderer>(true);
    };
    const Check onCanvas = [](const GameObject& o) { return o.GetComponent<RectTransform>() != nullptr; };
    const auto has = [](const char* component) {
        return Check([component](const GameObject& o) { return o.GetComponent(component) != nullptr; });
    };
    const struct {
        const char* field;
        const char* kind;
        Check check;
    } cases[] = {
        {"parSpeedFly", "particles", particles},
        {"parReborn", "particles", particles},
        {"parSkisCollider", "particles", particles},
        {"itemShoeLeft", "an item model", model},
        {"itemShoeRight", "an item model", model},
        {"itemMagnet", "an item model", model},
        {"itemRocket", "an item model", model},
        {"itemCable", "an item model", model},
        {"panelCrackGlass", "a picture over the screen", has("Image")},
        {"panelFakeCity", "a model",
         [](const GameObject& o) { return o.GetComponentInChildren<MeshRenderer>(true); }},
        {"panelBGEffectBonus", "the bonus road's cover",
         [](const GameObject& o) {
             auto* machine = o.GetComponent<Animator>();
             return machine && machine->machine == "BonusRoadCover" && o.GetComponent("Image");
         }},
        {"panelEffectAddPoint", "a \"+n\" pop-up",
         [](const GameObject& o) {
             const GameObject* label = Modules::GetChildGameObject(const_cast<GameObject*>(&o), "TextXPoint");
             return label && label->GetComponent<Text>();
         }},
        {"containEffectAddPoint", "a place on the canvas", onCanvas},
        {"getKeysBox", "the free-key box", has("CooldownKey")},
        {"getSkisBox", "the free-board box", has("CooldownSkis")},
        {"parentSkis", "a place on the canvas", onCanvas},
        {"parentKey", "a place on the canvas", onCanvas},
    };
    const ClassInfo& page = ClassOf<PageMainGame>();
    PageMainGame* main = PageMainGame::OnMainCamera();
    ASSERT_NE(main, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const FieldInfo* field = page.FindField(c.field);
        ASSERT_NE(field, nullptr);
        const Object* target = field->references(main).front();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(c.check(*static_cast<const GameObject*>(target))) << "not " << c.kind;
        if (const FieldInfo* session = ClassRegistry::FindStatic("Modules")->FindField(c.field)) {
            EXPECT_EQ(session->references(nullptr).front(), target) << "handed to the session";
        }
    }
}

TEST_F(MainSceneWiring, TheComponentsTheMainGameNeedsAreInTheContent) {
    std::set<std::string> present;
    EachObject(world, true, [&](GameObject& object) {
        for (const auto& component : object.components())
            present.insert(component->classInfo().name);
    });
    for (const char* needed :
         {"PageMainGame", "MagnetController", "CooldownKey", "CooldownSkis", "DebugController",
          "TerrainController", "CameraController", "HeroController", "EnemyController", "HighItemsController",
          "NetworkMagnager", "MissionsController"})
        EXPECT_TRUE(present.count(needed)) << needed;
    EXPECT_TRUE(PageMainGame::OnMainCamera()->IsInvoking("EffectAddSkisKeys"));
}

// A fresh store holds 5 boards: the menu's counter pops up "+5" under it once the first tick comes.
TEST_F(MainSceneWiring, AFreshStorePopsUpItsBoardsUnderTheMenuCounter) {
    ASSERT_EQ(Modules::totalSkis, 5);
    Run(2.1);
    GameObject* anchor = world.Find("/Canvas/Menu/Skis/AddPoint");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->childCount(), 1u);
    const GameObject* label = Modules::GetChildGameObject(anchor->child(0), "TextXPoint");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text, "+5");
    EXPECT_TRUE(anchor->child(0)->activeInHierarchy());
    Run(0.5);
    EXPECT_EQ(world.Find("/Canvas/Menu/Skis/Number")->GetComponent<Text>()->text, "5");
    EXPECT_EQ(anchor->childCount(), 0u) << "the pop-up goes after 0.3 s";
}

// While the menu is shown the counters follow the stock: a gain pops up as "+n", a fall only changes
// the number (never "+-n").
TEST_F(MainSceneWiring, TheMenuCountersFollowTheStockWhileTheMenuIsShown) {
    Run(2.6);
    const GameObject* anchor = world.Find("/Canvas/Menu/Skis/AddPoint");
    ASSERT_NE(anchor, nullptr);
    const Text* number = world.Find("/Canvas/Menu/Skis/Number")->GetComponent<Text>();
    const struct {
        int stock;
        const char* popUp;  // nullptr: none
    } cases[] = {{8, "+3"}, {6, nullptr}, {0, nullptr}, {2, "+2"}};
    for (const auto& c : cases) {
        Modules::totalSkis = c.stock;
        // Until the next tick has shown the new stock (ticks come every 2 s), noting any pop-up.
        std::string popUp;
        for (double waited = 0; waited < 2.5 && number->text != std::to_string(c.stock); waited += 0.05) {
            Run(0.05);
            if (anchor->childCount() > 0)
                popUp =
                    Modules::GetChildGameObject(anchor->child(0), "TextXPoint")->GetComponent<Text>()->text;
        }
        EXPECT_EQ(number->text, std::to_string(c.stock));
        EXPECT_EQ(popUp, c.popUp ? c.popUp : "") << c.stock;
    }
}

// The "+" buttons open their free-reward boxes, whose bars fill over the cool-down.
TEST_F(MainSceneWiring, ThePlusButtonsOpenTheFreeRewardBoxes) {
    const struct {
        const char* button;
        const char* box;
        const char* component;
    } cases[] = {
        {"ButtonKeyMenuClick", "/Canvas/GetKeysBox", "CooldownKey"},
        {"ButtonSkisMenuClick", "/Canvas/GetSkisBox", "CooldownSkis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Call("/MainCamera", "PageMainGame", c.button);
        Run(0.5);
        EXPECT_TRUE(Shown(c.box));
        EXPECT_TRUE(world.Find(c.box)->GetComponent(c.component)->IsInvoking("UpdateTime"));
        Call(c.box, c.component, "ButtonCloseClick");
        Run(0.5);
        EXPECT_FALSE(Shown(c.box));
    }
}

TEST_F(MainSceneWiring, TheDebugKeyShowsAndHidesTheOverlay) {
    EXPECT_FALSE(Shown("/DebugOverlay/TextDebug"));
    for (bool shown : {true, false}) {
        Input::FeedKey(Input::kDebugKey);
        world.Frame(kFrame);
        EXPECT_EQ(Shown("/DebugOverlay/TextDebug"), shown);
    }
}

// A power-up taken in the run shows its model on the runner.
TEST_F(MainSceneWiring, APowerUpShowsItsModelOnTheRunner) {
    const struct {
        TypeItems item;
        std::vector<const char*> models;
    } cases[] = {
        {TypeItems::magnet, {"Magnet"}},
        {TypeItems::sneaker, {"ShoeLeft", "ShoeRight"}},
        {TypeItems::jetpack, {"Rocket"}},
    };
    StartRun();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        Hero()->RunFunctionItem(c.item, 0, false);
        Run(0.1);
        for (const char* model : c.models) {
            GameObject* shown = Modules::GetChildGameObject(Modules::mainCharacter.Get(), model);
            ASSERT_NE(shown, nullptr) << model;
            EXPECT_TRUE(shown->activeInHierarchy()) << model;
        }
    }
}

// The magnet pulls every coin in reach; sneakers and a board collect the coins passed over in the lane.
TEST_F(MainSceneWiring, MagnetsCollectCoins) {
    const struct {
        const char* name;
        std::function<void(HeroController&)> start;
        std::vector<Vector3> coins;  // relative to the runner
    } cases[] = {
        {"magnet",
         [](HeroController& hero) { hero.RunFunctionItem(TypeItems::magnet, 0, false); },
         {{0, 1, 3}, {5, 1, 5}, {-5, 1, 6}}},
        {"sneakers",
         [](HeroController& hero) { hero.RunFunctionItem(TypeItems::sneaker, 0, false); },
         {{0, -1, -0.5f}}},
        {"hoverboard", [](HeroController& hero) { hero.UseSkis(); }, {{0, -1, -0.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::statusGame = StatusGame::menu;
        Call("/MainCamera", "PageMainGame", "ResetGame");
        world.Frame(kFrame);
        StartRun();
        HeroController* hero = Hero();
        ASSERT_NE(hero, nullptr);
        c.start(*hero);
        Run(0.2);
        const GameObject* model = world.Find("@TrackCoin");
        ASSERT_NE(model, nullptr);
        // The runner in the air over its lane, so that what lies below it counts as passed over.
        hero->transform().SetPosition(hero->transform().position() + Vector3{0, 2, 0});
        const Vector3 at = hero->transform().position();
        const int before = Modules::coinPlayer;
        for (Vector3 offset : c.coins) {
            GameObject* coin = world.Instantiate(*model, nullptr, at + offset, false);
            coin->SetActive(true);
            for (GameObject* part : coin->children())
                part->SetActive(true);
        }
        Run(0.8);
        EXPECT_EQ(Modules::coinPlayer - before, static_cast<int>(c.coins.size()));
    }
}

// The multiplier's "+n" pops up at the score panel; a crash into the back of something cracks the
// screen's glass; a continue and a board taking a crash play their bursts, a flight its speed lines.
TEST_F(MainSceneWiring, TheRunsPopUpsGlassAndParticlesShow) {
    StartRun();
    HeroController* hero = Hero();
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    world.Frame(kFrame);
    EXPECT_EQ(world.Find("/Canvas/Play/ScorePanel/XPoint/AddPoint")->childCount(), 1u);
    hero->ShowPanelCrack();
    EXPECT_TRUE(Shown("/Canvas/Play/CrackGlass"));
    hero->RunFunctionItem(TypeItems::jetpack, 0, false);
    Run(0.1);
    EXPECT_TRUE(world.Find("/MainCamera/ParSpeedFly")->GetComponent<ParticleSystem>()->isPlaying());
    hero->RebornSkis();
    world.Frame(kFrame);
    EXPECT_TRUE(world.Find("/RunEffects/ParSkisCollider")->GetComponent<ParticleSystem>()->isPlaying());
    Modules::statusGame = StatusGame::over;
    Modules::totalKey = 10;
    ASSERT_TRUE(Modules::HandleReborn());
    world.Frame(kFrame);
    EXPECT_TRUE(world.Find("/RunEffects/ParReborn")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(Shown("/Canvas/Play/CrackGlass")) << "a continue takes the crack away";
}

// The bonus road's pickup covers the screen, lays the road and plays on it; the way back too.
TEST_F(MainSceneWiring, TheBonusRoadPlaysInTheMainScene) {
    StartRun();
    Hero()->RunFunctionItem(TypeItems::roadBonus, 0, false);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    Run(1);
    EXPECT_TRUE(Shown("/Canvas/BGEffectBonus")) << "the cover hides the switch";
    for (int i = 0; i < 60 * 10 && Modules::statusGame != StatusGame::play; ++i)
        world.Frame(kFrame);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(Modules::useBonus);
    TerrainController* track = TerrainController::Current();
    const std::vector<int>& bonusScenes = track->listIndexScenesBonus;
    EXPECT_NE(std::find(bonusScenes.begin(), bonusScenes.end(), track->indexScenesNow), bonusScenes.end())
        << "on the bonus road";
    EXPECT_FALSE(Shown("/FakeCity")) << "the city is not seen from the bonus road";
    Run(1);
    EXPECT_FALSE(Shown("/Canvas/BGEffectBonus"));

    // Falling off the road ends it: the cover comes again and lifts over the normal track.
    Hero()->transform().SetPosition({0, -6, 0});
    Run(0.5);
    EXPECT_TRUE(Shown("/Canvas/BGEffectBonus"));
    for (int i = 0; i < 60 * 10 && (!Modules::runAffterDownBonus || Shown("/Canvas/BGEffectBonus")); ++i)
        world.Frame(kFrame);
    EXPECT_FALSE(Shown("/Canvas/BGEffectBonus")) << "the way out does not hang";
    EXPECT_EQ(std::find(bonusScenes.begin(), bonusScenes.end(), track->indexScenesNow), bonusScenes.end())
        << "back on the normal track";
    EXPECT_TRUE(Shown("/FakeCity"));
    EXPECT_GT(Hero()->transform().position().y, -5) << "on the track again";
}

// Out of the world, the runner never falls for ever, whatever the state: a run still going ends, one
// already over is held where it is.
class FallingForEver : public MainSceneWiring, public testing::WithParamInterface<StatusGame> {};

TEST_P(FallingForEver, LeavingTheWorldEndsTheRunAndHoldsTheRunner) {
    StartRun();
    Modules::statusGame = GetParam();
    Transform& runner = Hero()->transform();
    runner.SetPosition({0, -60, 0});
    Run(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    const float y = runner.position().y;
    Run(2);
    EXPECT_GT(runner.position().y, y - 0.01f) << "held where it left the world";
}

INSTANTIATE_TEST_SUITE_P(EveryState, FallingForEver,
                         testing::Values(StatusGame::play, StatusGame::bonusEffect, StatusGame::flyScene,
                                         StatusGame::start, StatusGame::over));

}  // namespace
}  // namespace vantrek::test
