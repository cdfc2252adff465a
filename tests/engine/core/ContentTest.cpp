/*
 * Checks how scenes and templates written in JSON become objects in a world, how scene changes go,
 * and how single fields are read and written by path. Most tests write a few files to a temporary
 * content folder, put a ContentLibrary on it, hand that to a World and load a scene. Faulty
 * content must end in a ContentError that says where the fault is, and must leave the world as it
 * was. The small components at the top supply field types and behaviour that the tests need.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/FieldPath.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempContent.h"

namespace vantrek {

// Stands outside the unnamed namespace below; calm is 0 and angry is 1, and the field path test
// uses both the number and the name.
VANTREK_ENUM(Mood, int, calm, angry);

// A field type whose conversion lets the JSON library's own error out.
struct Loose {
    int value = 0;
};
// A specialization has to stand in a namespace that encloses the original template, so it cannot
// move into the unnamed namespace with the components.
template <>
struct FieldTraits<Loose> {
    static Json Get(const Loose& v) { return v.value; }
    // Given a text, get<int> throws the JSON library's own exception. The loader has to turn it
    // into a ContentError that names the field.
    static void Set(Loose& v, const Json& j, const RefResolver&) { v.value = j.get<int>(); }
    static void Copy(Loose& dst, const Loose& src, const RefRemap&) { dst = src; }
};

namespace {

using test::ExpectLoggedError;
using test::FrameEnds;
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
    // Changes the parent of another object while the scene is being taken down, and with it the
    // list of roots the world is working through.
    void OnDisable() override {
        if (item) item->SetParent(&gameObject());
    }
};
VANTREK_REGISTER_COMPONENT(Gatherer);

// Carries the Loose field, so that content can reach its conversion.
struct Lax : Component {
    VANTREK_COMPONENT(Lax)
    static void Reflect(ClassBuilder<Lax>& t) { t.Field("loose", &Lax::loose); }
    Loose loose;
};
VANTREK_REGISTER_COMPONENT(Lax);

// Here \"other\" names the template's own child, so each copy must point to its own Mesh.
const char* kTemplate = R"({
  "components": [{"type": "Probe", "label": "coin", "other": "Mesh"}],
  "children": [{"name": "Mesh", "layer": "ZRP-Barrier"}]
})";

// Takes the objects as JSON text, separated by commas, without the surrounding list.
std::string Scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// One scene covers the ways to name an object: a path from the root, a plain name, a template's
// object after \"@\", and null.
TEST(ContentLoading, BuildsObjectsTemplatesAndForwardReferences) {
    TempContent content({{"templates/items/Coin.json", kTemplate}, {"scenes/Main.json", Scene(R"(
        {"name": "A", "components": [{"type": "Probe", "other": "/B/Inner", "otherProbe": "B",
                                      "others": ["B", "@Coin/Mesh", null]}]},
        {"name": "B", "position": [1, 2, 3], "components": [{"type": "Probe", "label": "b"}],
         "children": [{"name": "Inner", "active": false}]},
        {"template": "Coin", "name": "Coin1", "set": {"#Probe": {"count": 4}}}
    )")}});
    // Created before the world and so destroyed after it, because the world is given only a
    // pointer to it.
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("Main");
    auto* a = world.Find("/A")->GetComponent<Probe>();
    // A stands before B in the file, so references can be resolved only once the scene's objects
    // exist.
    EXPECT_EQ(a->other.Get(), world.Find("/B/Inner"));
    EXPECT_EQ(a->otherProbe->label, "b");
    // \"@Coin/Mesh\" means the child of the template itself, not that of the copy named Coin1.
    EXPECT_EQ(a->others[1].Get(), world.Find("@Coin/Mesh"));
    // A null in a list keeps its place as an empty reference.
    EXPECT_FALSE(a->others[2]);
    EXPECT_EQ(world.Find("/B")->transform.position(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(world.Find("/B/Inner")->activeInHierarchy());

    GameObject* coin = world.Find("/Coin1");
    auto* coinProbe = coin->GetComponent<Probe>();
    // The scene's \"set\" replaces this one field; the label still comes from the template.
    EXPECT_EQ(coinProbe->count, 4);
    EXPECT_EQ(coinProbe->label, "coin");
    // The reference was re-pointed from the template's Mesh to the one in this copy.
    EXPECT_EQ(coinProbe->other.Get(), coin->Find("Mesh"));
    EXPECT_EQ(coin->Find("Mesh")->layer, 9);
    // The template exists in the world as an object but stays inactive, so its components do not
    // take part in the game.
    EXPECT_FALSE(world.Find("@Coin")->activeInHierarchy());
}

// Each message has to lead to the fault: the file, then the object's path, then the component and
// field. An object without a usable name is given by its position, as in objects[0]. A fault
// inside a template names the template's file and also the place that uses it.
TEST(ContentLoading, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* objects;
        const char* expected;
        const char* templateT = nullptr;  // templates/T.json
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
        // Wrong-typed keys name the key; the reason is the field conversion's.
        {R"({"name": 5})", "scenes/Main.json: objects[0].name: expected a text, got 5"},
        {R"({"name": "X", "children": [{}, {"name": [1]}]})",
         "scenes/Main.json: X.children[1].name: expected a text, got [1]"},
        {R"({"name": "X", "children": [7]})",
         "scenes/Main.json: X.children[0]: an object must be a JSON object"},
        {R"({"name": "X", "components": [{"type": "Probe", "enabled": "yes"}]})",
         "scenes/Main.json: X#Probe.enabled: "},
        {R"({"name": "X", "active": "yes"})", "scenes/Main.json: X.active: "},
        {R"({"name": "X", "dontDestroyOnLoad": 2})", "scenes/Main.json: X.dontDestroyOnLoad: "},
        {R"({"name": "X", "tag": 3})", "scenes/Main.json: X.tag: "},
        {R"({"name": "X", "layer": 2.5})", "scenes/Main.json: X.layer: "},
        {R"({"name": "X", "position": "up"})", "scenes/Main.json: X.position: "},
        {R"({"name": "X", "components": {"type": "Probe"}})",
         "scenes/Main.json: X.components: expected a list"},
        {R"({"name": "X", "children": "Y"})", "scenes/Main.json: X.children: expected a list"},
        {R"({"name": "X", "set": 5})", "scenes/Main.json: X.set: expected"},
        {R"({"name": "X", "components": [{"type": "Probe"}], "set": {"#Probe": 5}})",
         "scenes/Main.json: X/#Probe: expected the fields to set, got 5"},
        {R"({"name": "X", "template": 5})", "scenes/Main.json: objects[0].template: expected a text, got 5"},
        {R"({"name": "X", "components": [{"type": "Lax", "loose": "x"}]})",
         "scenes/Main.json: X#Lax.loose: type must be number, but is string"},
        // Faults of the file as a whole.
        {R"({"name": "X", "components": [{"type": "Probe", "count": 1e400}]})",
         "scenes/Main.json: number overflow parsing '1e400'"},
        {R"({"template": "T"})",
         "templates/T.json: a template file must hold one object (in template 'T', used at scenes/Main.json: "
         "T)",
         "[1, 2]"},
        {R"({"name": "X", "children": [{"template": "T"}]})",
         "templates/T.json: T#Probe.count: expected a number, got \"many\" (in template 'T', used at "
         "scenes/Main.json: X/T)",
         R"({"components": [{"type": "Probe", "count": "many"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        TempContent content({{"scenes/Main.json", Scene(c.objects)}});
        // Only cases that use the template T bring a file for it.
        if (c.templateT) content.Write("templates/T.json", c.templateT);
        ContentLibrary library(content.root());
        World world;
        world.SetContent(&library);
        try {
            world.LoadSceneNow("Main");
            // Reached only when the load did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            std::string message = e.what();
            // Looks for a part of the message, since some cases pin only the place and leave the
            // reason open.
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            // The JSON library starts its messages with this tag, which must not reach whoever
            // reads the content error.
            EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
        }
        // A failed load must not leave the objects that were built before the fault.
        EXPECT_TRUE(world.roots().empty());
    }
}

// {"name": "N", "children": [{"name": "N", "children": [ ... {"name": "N"} ... ]}]}, `depth` objects deep.
std::string NestedObjects(int depth) {
    // Depth 3 gives two openings, the innermost object and two closings. Depth 1 is the innermost
    // object alone.
    std::string text;
    for (int i = 1; i < depth; ++i)
        text += R"({"name": "N", "children": [)";
    text += R"({"name": "N"})";
    for (int i = 1; i < depth; ++i)
        text += "]}";
    return text;
}

// The used template becomes a child, so each template in a chain also adds one level of objects.
std::string Template(const std::string& uses) {
    return R"({"children": [{"template": ")" + uses + R"("}]})";
}

// The limits keep deep or endless content from exhausting the stack; each has to end in an
// ordinary ContentError.
TEST(ContentLoading, NestingHasLimitsAndATemplateCycleIsNamed) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* expected;  // null: the scene loads
    };
    std::vector<std::pair<std::string, std::string>> chain{
        {"scenes/Main.json", Scene(R"({"template": "T0"})")}};
    // T0 uses T1 and so on up to T19, which uses T20, a plain object that ends the chain. The load
    // has to stop at T16, the seventeenth template.
    for (int i = 0; i < 20; ++i)
        chain.emplace_back("templates/T" + std::to_string(i) + ".json",
                           Template("T" + std::to_string(i + 1)));
    chain.emplace_back("templates/T20.json", "{}");
    // Two limits meet here. 64 nested objects take 129 JSON levels with their lists, below the
    // limit of 256, so the 65th object runs into the object limit. 100,000 objects are refused for
    // their JSON depth instead. Deep has 63 levels, allowed by itself, but under A and B it
    // reaches 65.
    const Case cases[] = {
        {"64 objects deep", {{"scenes/Main.json", Scene(NestedObjects(64))}}, nullptr},
        {"65 objects deep",
         {{"scenes/Main.json", Scene(NestedObjects(65))}},
         "objects nested deeper than 64"},
        {"100,000 objects deep",
         {{"scenes/Main.json", Scene(NestedObjects(100000))}},
         "scenes/Main.json: values nested deeper than 256 levels"},
        {"a field value 100,000 deep",
         {{"scenes/Main.json", Scene(R"({"components": [{"type": "Probe", "count": )" +
                                     std::string(100000, '[') + std::string(100000, ']') + "}]}")}},
         "scenes/Main.json: values nested deeper than 256 levels"},
        {"a template too deep for its place",
         {{"scenes/Main.json",
           Scene(R"({"name": "A", "children": [{"name": "B", "children": [{"template": "Deep"}]}]})")},
          {"templates/Deep.json", NestedObjects(63)}},
         "scenes/Main.json: A/B/Deep: objects nested deeper than 64 with template 'Deep'"},
        {"templates in a cycle",
         {{"scenes/Main.json", Scene(R"({"template": "A"})")},
          {"templates/A.json", Template("B")},
          {"templates/B.json", Template("A")}},
         "templates/B.json: B/A: templates use each other in a cycle: A -> B -> A"},
        {"a template that uses itself",
         {{"scenes/Main.json", Scene(R"({"template": "A"})")}, {"templates/A.json", Template("A")}},
         "templates use each other in a cycle: A -> A"},
        {"templates 21 deep", chain,
         "templates nested more than 16 deep: T0 -> T1 -> T2 -> T3 -> T4 -> T5 -> T6 -> T7 -> T8 -> T9 -> "
         "T10 -> "
         "T11 -> T12 -> T13 -> T14 -> T15 -> T16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempContent content({});
        for (const auto& [path, text] : c.files)
            content.Write(path, text);
        ContentLibrary library(content.root());
        World world;
        world.SetContent(&library);
        // The case that loads leaves objects in the world, so it must skip the check for an empty
        // world below.
        if (!c.expected) {
            EXPECT_NO_THROW(world.LoadSceneNow("Main"));
            continue;
        }
        try {
            world.LoadSceneNow("Main");
            ADD_FAILURE() << "no error";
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
    // Only asks for the change: the old scene stays until the next frame carries it out.
    std::shared_ptr<SceneLoad> load = world.LoadSceneAsync("Two");
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(world.Find("/Gone"), nullptr);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_EQ(world.Find("/Gone"), nullptr);
    // Keep belongs to the old scene but is marked dontDestroyOnLoad.
    EXPECT_NE(world.Find("/Keep"), nullptr);
    EXPECT_NE(world.Find("/New"), nullptr);
    // A scene name cannot be used to climb out of the content folder.
    EXPECT_THROW(world.LoadSceneNow("../etc"), ContentError);
}

// When Pool is switched off it takes Item, another root of the same scene, under itself. The scene
// change must cope with roots moving during the removal, without losing track of either object or
// leaving one behind.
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
    // Neither Pool nor Item may remain, wherever Item was at the time.
    ASSERT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots().front()->name, "New");
}

// The new scene has to be built in full before the old one goes. A direct load throws to its
// caller, while a requested one fails inside a later frame and leaves its message on the
// SceneLoad.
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
    // Being found is not enough: the old scene must not have been switched off for the attempt.
    EXPECT_TRUE(world.Find("/Here")->activeInHierarchy());
    EXPECT_EQ(world.Find("/X"), nullptr);

    std::shared_ptr<SceneLoad> load = world.LoadSceneAsync("Broken");
    // Set up before the frame, because the error is logged while the frame runs.
    test::ExpectLoggedError reported("scene Broken not loaded");
    world.Frame(1.0 / 60);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(load->error.find("unknown component 'Nope'"), std::string::npos);
    EXPECT_NE(world.Find("/Here"), nullptr);
}

// Covers faults found at different stages: in a field's conversion, in an object's name, in a
// template and in the JSON text itself. None may escape from Frame, since no caller there waits
// for a ContentError.
TEST(SceneChanges, AFaultyFileIsReportedOnItsLoadAndTheFrameEnds) {
    struct Case {
        const char* objects;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "X", "components": [{"type": "Probe", "enabled": "yes"}]})",
         "scenes/Broken.json: X#Probe.enabled"},
        {R"({"name": 5})", "scenes/Broken.json: objects[0].name: expected a text"},
        {R"({"template": "T"})", "templates/T.json: a template file must hold one object"},
        {R"({"name": "X", "components": [{"type": "Probe", "count": -1e400}]})",
         "scenes/Broken.json: number overflow parsing '-1e400'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        // The template file is written for each case, but only the third one uses it.
        TempContent content({{"scenes/One.json", Scene(R"({"name": "Here"})")},
                             {"scenes/Broken.json", Scene(c.objects)},
                             {"templates/T.json", "[]"}});
        ContentLibrary library(content.root());
        World world;
        int frameEnds = 0;
        world.AddSystem(std::make_unique<FrameEnds>(frameEnds));
        world.SetContent(&library);
        world.LoadSceneNow("One");

        std::shared_ptr<SceneLoad> load = world.LoadSceneAsync("Broken");
        ExpectLoggedError reported("scene Broken not loaded");
        EXPECT_NO_THROW(world.Frame(1.0 / 60));
        EXPECT_FALSE(load->isDone);
        EXPECT_NE(load->error.find(c.expected), std::string::npos) << load->error;
        // The rest of the frame still ran after the failed load, and ended exactly once.
        EXPECT_EQ(frameEnds, 1);
        EXPECT_EQ(world.sceneName(), "One");
        ASSERT_NE(world.Find("/Here"), nullptr);
        EXPECT_TRUE(world.Find("/Here")->activeInHierarchy());
    }
}

// The request itself is accepted; the missing content is reported by the frame that tries to load,
// and isDone stays false.
TEST(SceneChanges, WithoutContentTheLoadSaysSo) {
    World world;
    std::shared_ptr<SceneLoad> load = world.LoadSceneAsync("Main");
    ExpectLoggedError reported("no content to load the scene Main from");
    world.Frame(1.0 / 60);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(load->error.find("no content"), std::string::npos);
}

TEST(FieldPaths, ReadAndWritePartsOfValues) {
    World world;
    GameObject* g = world.CreateObject("G");
    auto* p = g->AddComponent<Probe>();
    p->others = {Ref<GameObject>(g)};
    SetFieldPath(world, "/G#Probe.count", 12);
    EXPECT_EQ(p->count, 12);
    // A reference reads as the path of its object, in the form that SetFieldPath takes.
    EXPECT_EQ(GetFieldPath(world, "/G#Probe.others[0]"), "/G");
    // Null empties the reference but leaves the item in the list, so index 0 is still valid below.
    SetFieldPath(world, "/G#Probe.others[0]", nullptr);
    EXPECT_FALSE(p->others[0]);
    auto* m = g->AddComponent<Moody>();
    // An enum field takes its number as well as its name.
    SetFieldPath(world, "/G#Moody.mood", 1);
    EXPECT_EQ(m->mood, Mood::angry);
    EXPECT_EQ(GetFieldPath(world, "/G#Moody.mood"), "angry");  // read as written, so it can be compared
    SetFieldPath(world, "/G#Moody.mood", GetFieldPath(world, "/G#Moody.mood"));
    EXPECT_EQ(m->mood, Mood::angry);
    // Copying an object carries the enum value along.
    EXPECT_EQ(world.Instantiate(*g)->GetComponent<Moody>()->mood, Mood::angry);
    // Three different faults: a field the class lacks, a component the object lacks, and an index
    // past the end of a list with one item.
    EXPECT_THROW(GetFieldPath(world, "/G#Probe.nothing"), ContentError);
    EXPECT_THROW(GetFieldPath(world, "/G#Missing.count"), ContentError);
    EXPECT_THROW(GetFieldPath(world, "/G#Probe.others[3]"), ContentError);
}

// Both clones have the path /Pool/X(Clone). Writing the whole list out as paths and reading it
// back would make both items point to the same clone, so only the named item may be touched.
TEST(FieldPaths, SettingOneItemOfAListLeavesTheOthersPointingWhereTheyDid) {
    World world;
    GameObject* pool = world.CreateObject("Pool");
    GameObject* first = world.CreateObject("X(Clone)", pool);
    GameObject* second = world.CreateObject("X(Clone)", pool);  // the same path as the first
    GameObject* other = world.CreateObject("Other");
    auto* p = world.CreateObject("G")->AddComponent<Probe>();
    // The second clone goes first on purpose: if its path were looked up again, it could come back
    // as the first clone.
    p->others = {Ref<GameObject>(second), Ref<GameObject>(first)};
    SetFieldPath(world, "/G#Probe.others[1]", "/Other");
    EXPECT_EQ(p->others[0].Get(), second);
    EXPECT_EQ(p->others[1].Get(), other);
    // Index 2 is one past the end; setting a path does not lengthen a list.
    EXPECT_THROW(SetFieldPath(world, "/G#Probe.others[2]", "/Other"), ContentError);
    EXPECT_THROW(SetFieldPath(world, "/G#Probe.others[0]", "/Nowhere"), ContentError);
    // The refused write left the old reference in place.
    EXPECT_EQ(p->others[0].Get(), second);
}

// Components of one class on the same object are told apart by an index from 0, as in #Probe[1].
// Without an index the first one is meant. The same form has to work in template references, in a
// scene's \"set\", in field paths and in the values read back.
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
    // The \"set\" names #Probe[1], so the first Probe keeps its default.
    EXPECT_EQ(probes[0]->count, 0);
    EXPECT_EQ(probes[1]->count, 7);
    auto* user = world.Find("/P/User")->GetComponent<Probe>();
    EXPECT_EQ(user->otherProbe.Get(), probes[1]);  // copied from the template, re-pointed into the copy

    // The index is written out because this is not the first Probe; a bare /P would read back as
    // the other one.
    EXPECT_EQ(GetFieldPath(world, "/P/User#Probe.otherProbe"), "/P#Probe[1]");
    SetFieldPath(world, "/P/User#Probe.otherProbe", GetFieldPath(world, "/P/User#Probe.otherProbe"));
    EXPECT_EQ(user->otherProbe.Get(), probes[1]);
    // An object's path given to a component reference picks its first component of that class.
    SetFieldPath(world, "/P/User#Probe.otherProbe", "/P");
    EXPECT_EQ(user->otherProbe.Get(), probes[0]);
    // The first component reads back without an index, so the text written is the text read.
    EXPECT_EQ(GetFieldPath(world, "/P/User#Probe.otherProbe"), "/P");
    SetFieldPath(world, "/P#Probe[1].label", "b");
    EXPECT_EQ(probes[1]->label, "b");
    EXPECT_EQ(GetFieldPath(world, "/P#Probe.label"), "first");

    // Each fault has its own message: an index past the last component, an index that is not a
    // number, text after the bracket, and a class that does not exist.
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
    // A reference to a component that is not there is refused rather than emptied.
    EXPECT_THROW(SetFieldPath(world, "/P/User#Probe.otherProbe", "/P#Probe[2]"), ContentError);
    // `other` refers to an object, so a path to a component does not fit it.
    EXPECT_THROW(SetFieldPath(world, "/P/User#Probe.other", "/P#Probe[1]"), ContentError);
    // Still the first Probe, set above through /P: the refused writes changed nothing.
    EXPECT_EQ(user->otherProbe.Get(), probes[0]);
}

}  // namespace
}  // namespace vantrek
