/*
 * Tests the textual paths that name objects in a World, in both directions: Path writes one and
 * Find follows it. Siblings of one name are told apart by an index in creation order, and
 * characters with a meaning in paths are escaped by a backslash. The same steps are then used in
 * field paths, in stored references and in scene content.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/FieldPath.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

using test::Probe;
using test::TempContent;

// Three copies of one name under a pool, a name holding every character a path gives a meaning to,
// and a second root of the pool's name.
class ObjectPaths : public testing::Test {
  protected:
    // The order of creation matters, since the expected indices follow it: the second root named
    // Pool is /Pool[1].
    ObjectPaths() {
        pool = world.CreateObject("Pool");
        // Bound by reference, so that each new pointer is stored in the array.
        for (auto*& copy : copies)
            copy = world.CreateObject("A01(Clone)", pool);
        odd = world.CreateObject("r/1#x[2]\\", copies[2]);
        secondPool = world.CreateObject("Pool");
        onlyInSecond = world.CreateObject("Spare", secondPool);
    }

    World world;
    GameObject* pool = nullptr;
    GameObject* copies[3] = {};
    GameObject* odd = nullptr;
    GameObject* secondPool = nullptr;
    GameObject* onlyInSecond = nullptr;
};

TEST_F(ObjectPaths, EveryObjectReadsBackAsAPathThatLeadsToItAlone) {
    const std::pair<GameObject*, std::string> cases[] = {
        {copies[0], "/Pool/A01(Clone)"},    {copies[1], "/Pool/A01(Clone)[1]"},
        {copies[2], "/Pool/A01(Clone)[2]"}, {odd, "/Pool/A01(Clone)[2]/r\\/1\\#x\\[2]\\\\"},
        {secondPool, "/Pool[1]"},           {onlyInSecond, "/Pool[1]/Spare"},
    };
    // Checks both directions, so a path that looks right but leads to a sibling fails as well.
    for (const auto& [object, path] : cases) {
        EXPECT_EQ(object->Path(), path);
        EXPECT_EQ(world.Find(path), object) << path;
    }
}

TEST_F(ObjectPaths, IndicesAndEscapesAsWritten) {
    // Index 0 may be written although Path leaves it out. An index too large for an integer must
    // find nothing instead of wrapping round to an existing sibling. "/Pool/Spare" succeeds
    // although the first Pool has no Spare, because the search goes on to the second.
    const std::pair<std::string, GameObject*> cases[] = {
        {"/Pool/A01(Clone)[0]", copies[0]},
        {"Pool/A01(Clone)[2]", copies[2]},
        {"/Pool/A01(Clone)[3]", nullptr},
        {"/Pool/A01(Clone)[99999999999999999999999]", nullptr},
        {"/Pool/A01(Clone)[x]", nullptr},  // a name of its own, which nothing has
        {"/Pool/A01\\(Clone\\)[1]", copies[1]},
        {"/Pool/A01(Clone)\\[1]", nullptr},  // an escaped bracket is part of the name
        {"/Pool/Spare", onlyInSecond},       // a first step without an index tries each root of its name
        {"/Pool[0]/Spare", onlyInSecond},
        {"/Pool[2]", nullptr},
    };
    for (const auto& [path, object] : cases)
        EXPECT_EQ(world.Find(path), object) << path;
    EXPECT_EQ(pool->Find("A01(Clone)[2]/r\\/1\\#x\\[2]\\\\"), odd);
    // The "#" at position 3 follows a backslash and is passed over; the one at 5 is the first that
    // counts.
    EXPECT_EQ(FindUnescaped("/a\\#b#C.f", '#'), 5u);
}

TEST_F(ObjectPaths, ReferencesAndFieldPathsUseTheSameSteps) {
    auto* probe = odd->AddComponent<Probe>();
    probe->others = {Ref<GameObject>(copies[1]), Ref<GameObject>(odd)};
    // Holds an escaped "#" from the object's name, so the field paths below work only if they are
    // split at the unescaped one.
    const std::string oddPath = odd->Path();
    EXPECT_EQ(GetFieldPath(world, oddPath + "#Probe.others"), Json::array({"/Pool/A01(Clone)[1]", oddPath}));
    SetFieldPath(world, oddPath + "#Probe.other", "/Pool/A01(Clone)[2]");
    EXPECT_EQ(probe->other.Get(), copies[2]);
    SetFieldPath(world, oddPath + "#Probe.label", "reached");
    EXPECT_EQ(probe->label, "reached");
}

TEST(ObjectPathContent, AReferenceInContentNamesTheKthOfItsSiblings) {
    // The raw string keeps both backslashes, JSON reduces them to one, and that one escapes the
    // slash in the name "a/b". "Row/Coin" without an index means the first Coin.
    TempContent content({{"scenes/Main.json", R"({"objects": [
        {"name": "Row", "children": [{"name": "Coin"}, {"name": "Coin", "children": [{"name": "a/b"}]}]},
        {"name": "User", "components": [{"type": "Probe", "other": "Row/Coin[1]/a\\/b",
                                         "others": ["/Row/Coin[1]", "Row/Coin"]}]}]})"}});
    // Declared before the world, which is given a pointer to it, so it is destroyed after the
    // world.
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("Main");
    GameObject* row = world.Find("/Row");
    auto* user = world.Find("/User")->GetComponent<Probe>();
    EXPECT_EQ(user->other.Get(), row->child(1)->child(0));
    EXPECT_EQ(user->others[0].Get(), row->child(1));
    EXPECT_EQ(user->others[1].Get(), row->child(0));
}

}  // namespace
}  // namespace vantrek
