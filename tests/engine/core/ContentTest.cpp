#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/FieldPath.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TempContent.h"

namespace vantrek {

enum class Mood { calm, angry };
VANTREK_ENUM_NAMES(Mood, "calm", "angry");

namespace {

using test::Probe;
using test::TempContent;

struct Moody : Component {
    VANTREK_COMPONENT(Moody)
    static void Reflect(ClassBuilder<Moody>& t) { t.Field("mood", &Moody::mood); }
    Mood mood = Mood::calm;
};
VANTREK_REGISTER_COMPONENT(Moody);

// Takes its item back under itself when switched off, as an object pool does.
struct Gatherer : Component {
    VANTREK_COMPONENT(Gatherer)
    static void Reflect(ClassBuilder<Gatherer>& t) { t.Field("item", &Gatherer::item); }
    Ref<GameObject> item;
    void OnDisable() override {
        if (item) item->SetParent(&gameObject());
    }
};
VANTREK_REGISTER_COMPONENT(Gatherer);

const char* kTemplate = R"({
  "components": [{"type": "Probe", "label": "coin", "other": "Mesh"}],
  "children": [{"name": "Mesh", "layer": "ZRP-Barrier"}]
})";

std::string Scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

TEST(ContentLoading, BuildsObjectsTemplatesAndForwardReferences) {
    TempContent content({{"templates/items/Coin.json", kTemplate}, {"scenes/Main.json", Scene(R"(
        {"name": "A", "components": [{"type": "Probe", "other": "/B/Inner", "otherProbe": "B",
                                      "others": ["B", "@Coin/Mesh", null]}]},
        {"name": "B", "position": [1, 2, 3], "components": [{"type": "Probe", "label": "b"}],
         "children": [{"name": "Inner", "active": false}]},
        {"template": "Coin", "name": "Coin1", "set": {"#Probe": {"count": 4}}}
    )")}});
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("Main");
    auto* a = world.Find("/A")->GetComponent<Probe>();
    EXPECT_EQ(a->other.Get(), world.Find("/B/Inner"));
    EXPECT_EQ(a->otherProbe->label, "b");
    EXPECT_EQ(a->others[1].Get(), world.Find("@Coin/Mesh"));
    EXPECT_FALSE(a->others[2]);
    EXPECT_EQ(world.Find("/B")->transform.position(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(world.Find("/B/Inner")->activeInHierarchy());

    GameObject* coin = world.Find("/Coin1");
    auto* coinProbe = coin->GetComponent<Probe>();
    EXPECT_EQ(coinProbe->count, 4);
    EXPECT_EQ(coinProbe->label, "coin");
    EXPECT_EQ(coinProbe->other.Get(), coin->Find("Mesh"));
    EXPECT_EQ(coin->Find("Mesh")->layer, 9);
    EXPECT_FALSE(world.Find("@Coin")->activeInHierarchy());
}

TEST(ContentLoading, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* objects;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "X", "components": [{"type": "Nope"}]})",
         "scenes/Main.json: X: unknown component 'Nope'"},
        {R"({"name": "X", "components": [{"type": "Probe", "colour": 1}]})",
         "scenes/Main.json: X#Probe: unknown field 'colour'"},
        {R"({"name": "X", "components": [{"type": "Moody", "mood": "sad"}]})",
         "scenes/Main.json: X#Moody.mood: unknown enum value \"sad\""},
        {R"({"name": "X", "components": [{"type": "Probe", "other": "Missing/Child"}]})",
         "scenes/Main.json: X#Probe.other: no object at 'Missing/Child'"},
        {R"({"name": "X", "components": [{"type": "Probe", "count": "many"}]})",
         "scenes/Main.json: X#Probe.count: expected a number"},
        {R"({"name": "X", "components": [{"type": "Probe", "count": 1e20}]})",
         "scenes/Main.json: X#Probe.count: expected a whole number"},
        {R"({"name": "X", "components": [{"type": "Probe", "count": 2.5}]})",
         "scenes/Main.json: X#Probe.count: expected a whole number"},
        {R"({"name": "X", "layer": "Sky"})", "scenes/Main.json: X: unknown layer \"Sky\""},
        {R"({"name": "X", "colour": 1})", "scenes/Main.json: X: unknown key 'colour'"},
        {R"({"template": "Nothing"})", "no template named 'Nothing'"},
    };
    for (const Case& c : cases) {
        TempContent content({{"scenes/Main.json", Scene(c.objects)}});
        ContentLibrary library(content.root());
        World world;
        world.SetContent(&library);
        try {
            world.LoadSceneNow("Main");
            ADD_FAILURE() << "no error for " << c.objects;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        EXPECT_TRUE(world.roots().empty());
    }
}

TEST(SceneChanges, ReplaceTheSceneButKeepSurvivors) {
    TempContent content(
        {{"scenes/One.json", Scene(R"({"name": "Keep", "dontDestroyOnLoad": true}, {"name": "Gone"})")},
         {"scenes/Two.json", Scene(R"({"name": "New"})")}});
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("One");
    std::shared_ptr<SceneLoad> load = world.LoadSceneAsync("Two");
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(world.Find("/Gone"), nullptr);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_EQ(world.Find("/Gone"), nullptr);
    EXPECT_NE(world.Find("/Keep"), nullptr);
    EXPECT_NE(world.Find("/New"), nullptr);
    EXPECT_THROW(world.LoadSceneNow("../etc"), ContentError);
}

TEST(SceneChanges, ALeavingObjectMayGatherAnotherAsItGoes) {
    TempContent content(
        {{"scenes/One.json",
          Scene(
              R"({"name": "Pool", "components": [{"type": "Gatherer", "item": "/Item"}]}, {"name": "Item"})")},
         {"scenes/Two.json", Scene(R"({"name": "New"})")}});
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("One");
    world.LoadSceneNow("Two");
    ASSERT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots().front()->name, "New");
}

TEST(SceneChanges, ASceneThatFailsToBuildLeavesTheCurrentOne) {
    TempContent content(
        {{"scenes/One.json", Scene(R"({"name": "Here"})")},
         {"scenes/Broken.json", Scene(R"({"name": "X", "components": [{"type": "Nope"}]})")}});
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("One");
    EXPECT_THROW(world.LoadSceneNow("Broken"), ContentError);
    EXPECT_EQ(world.sceneName(), "One");
    ASSERT_NE(world.Find("/Here"), nullptr);
    EXPECT_TRUE(world.Find("/Here")->activeInHierarchy());
    EXPECT_EQ(world.Find("/X"), nullptr);

    std::shared_ptr<SceneLoad> load = world.LoadSceneAsync("Broken");
    world.Frame(1.0 / 60);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(load->error.find("unknown component 'Nope'"), std::string::npos);
    EXPECT_NE(world.Find("/Here"), nullptr);
}

TEST(FieldPaths, ReadAndWritePartsOfValues) {
    World world;
    GameObject* g = world.CreateObject("G");
    auto* p = g->AddComponent<Probe>();
    p->others = {Ref<GameObject>(g)};
    SetFieldPath(world, "/G#Probe.count", 12);
    EXPECT_EQ(p->count, 12);
    EXPECT_EQ(GetFieldPath(world, "/G#Probe.others[0]"), "/G");
    SetFieldPath(world, "/G#Probe.others[0]", nullptr);
    EXPECT_FALSE(p->others[0]);
    auto* m = g->AddComponent<Moody>();
    SetFieldPath(world, "/G#Moody.mood", 1);
    EXPECT_EQ(m->mood, Mood::angry);
    EXPECT_EQ(GetFieldPath(world, "/G#Moody.mood"), "angry");  // read as written, so it can be compared
    SetFieldPath(world, "/G#Moody.mood", GetFieldPath(world, "/G#Moody.mood"));
    EXPECT_EQ(m->mood, Mood::angry);
    EXPECT_EQ(world.Instantiate(*g)->GetComponent<Moody>()->mood, Mood::angry);
    EXPECT_THROW(GetFieldPath(world, "/G#Probe.nothing"), ContentError);
    EXPECT_THROW(GetFieldPath(world, "/G#Missing.count"), ContentError);
    EXPECT_THROW(GetFieldPath(world, "/G#Probe.others[3]"), ContentError);
}

TEST(FieldPaths, SettingOneItemOfAListLeavesTheOthersPointingWhereTheyDid) {
    World world;
    GameObject* pool = world.CreateObject("Pool");
    GameObject* first = world.CreateObject("X(Clone)", pool);
    GameObject* second = world.CreateObject("X(Clone)", pool);  // the same path as the first
    GameObject* other = world.CreateObject("Other");
    auto* p = world.CreateObject("G")->AddComponent<Probe>();
    p->others = {Ref<GameObject>(second), Ref<GameObject>(first)};
    SetFieldPath(world, "/G#Probe.others[1]", "/Other");
    EXPECT_EQ(p->others[0].Get(), second);
    EXPECT_EQ(p->others[1].Get(), other);
    EXPECT_THROW(SetFieldPath(world, "/G#Probe.others[2]", "/Other"), ContentError);
    EXPECT_THROW(SetFieldPath(world, "/G#Probe.others[0]", "/Nowhere"), ContentError);
    EXPECT_EQ(p->others[0].Get(), second);
}

TEST(ComponentIndex, ContentPathsAndCopiesNameEachComponentOfOneClass) {
    TempContent content({{"templates/Pool.json", R"({
        "components": [{"type": "Probe", "label": "first"}, {"type": "Probe", "label": "second"}],
        "children": [{"name": "User", "components": [{"type": "Probe", "otherProbe": ".#Probe[1]"}]}]})"},
                         {"scenes/Main.json", Scene(R"({"template": "Pool", "name": "P",
                                                        "set": {"#Probe[1]": {"count": 7}}})")}});
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("Main");
    GameObject* pool = world.Find("/P");
    std::vector<Probe*> probes = pool->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->count, 0);
    EXPECT_EQ(probes[1]->count, 7);
    auto* user = world.Find("/P/User")->GetComponent<Probe>();
    EXPECT_EQ(user->otherProbe.Get(), probes[1]);  // copied from the template, re-pointed into the copy

    EXPECT_EQ(GetFieldPath(world, "/P/User#Probe.otherProbe"), "/P#Probe[1]");
    SetFieldPath(world, "/P/User#Probe.otherProbe", GetFieldPath(world, "/P/User#Probe.otherProbe"));
    EXPECT_EQ(user->otherProbe.Get(), probes[1]);
    SetFieldPath(world, "/P/User#Probe.otherProbe", "/P");
    EXPECT_EQ(user->otherProbe.Get(), probes[0]);
    EXPECT_EQ(GetFieldPath(world, "/P/User#Probe.otherProbe"), "/P");
    SetFieldPath(world, "/P#Probe[1].label", "b");
    EXPECT_EQ(probes[1]->label, "b");
    EXPECT_EQ(GetFieldPath(world, "/P#Probe.label"), "first");

    const std::pair<const char*, const char*> refusals[] = {
        {"/P#Probe[2].label", "/P has no component 'Probe[2]'"},
        {"/P#Probe[x].label", "bad index"},
        {"/P#Probe[1]x.label", "bad path"},
        {"/P#Nothing[1].label", "no component class 'Nothing'"},
    };
    for (const auto& [path, why] : refusals) {
        try {
            GetFieldPath(world, path);
            ADD_FAILURE() << path;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(SetFieldPath(world, "/P/User#Probe.otherProbe", "/P#Probe[2]"), ContentError);
    EXPECT_THROW(SetFieldPath(world, "/P/User#Probe.other", "/P#Probe[1]"), ContentError);
    EXPECT_EQ(user->otherProbe.Get(), probes[0]);
}

}  // namespace
}  // namespace vantrek
