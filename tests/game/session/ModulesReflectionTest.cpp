/*
 * Covers access to the static fields and methods of Modules by text, as content and tools need it.
 * ClassRegistry yields the class description, GetFieldPath and SetFieldPath convert between fields
 * and JSON values, and MethodInfo::Invoke does the same for arguments. The fixture supplies the
 * starting values that the path reads expect.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/FieldPath.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

class ModulesReflectionTest : public test::GameStateFixture {};

TEST_F(ModulesReflectionTest, EveryFieldIsReachableByName) {
    const ClassInfo* modules = ClassRegistry::FindStatic("Modules");
    ASSERT_NE(modules, nullptr);
// The field list macro applies this check to each entry, and #name turns the identifier into the
// text to look up and to print on failure. A field added to the list is thereby tested without a
// change here.
#define VANTREK_EXPECT_REFLECTED(Type, name, initial) EXPECT_NE(modules->FindField(#name), nullptr) << #name;
    VANTREK_MODULES_FIELDS(VANTREK_EXPECT_REFLECTED)
#undef VANTREK_EXPECT_REFLECTED
}

TEST_F(ModulesReflectionTest, ReadsAndWritesFieldsOfEveryKindByPath) {
    EXPECT_EQ(GetFieldPath(world, "Modules.totalSkis"), 5);
    EXPECT_EQ(GetFieldPath(world, "Modules.listHeroUnlock[0]"), "001");
    EXPECT_EQ(GetFieldPath(world, "Modules.timeUseSkis.y"), 12);
    // An empty scene reference reads as JSON null rather than failing.
    EXPECT_EQ(GetFieldPath(world, "Modules.mainCharacter"), nullptr);

    SetFieldPath(world, "Modules.statusGame", "over");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    SetFieldPath(world, "Modules.listMissions", Json::parse(R"([{"icon": "IconCoin", "model": null}])"));
    ASSERT_EQ(Modules::listMissions.size(), 1u);
    EXPECT_EQ(Modules::listMissions[0].icon, "IconCoin");

    GameObject* hero = world.CreateObject("Hero");
    // An object reference is written as a scene path, so the object has to exist before the
    // assignment.
    SetFieldPath(world, "Modules.mainCharacter", "/Hero");
    EXPECT_EQ(Modules::mainCharacter.Get(), hero);
}

TEST_F(ModulesReflectionTest, EnumerationsAreReadAndPassedByName) {
    SetFieldPath(world, "Modules.statusGame", "play");
    EXPECT_EQ(GetFieldPath(world, "Modules.statusGame"), "play");  // what the simulator's `until` compares

    const MethodInfo* timeOfUse = ClassRegistry::FindStatic("Modules")->FindMethod("GetTimeItemUse");
    ASSERT_NE(timeOfUse, nullptr);
    EXPECT_EQ(timeOfUse->Invoke(nullptr, {"hoverboard"}),
              timeOfUse->Invoke(nullptr, {static_cast<int>(TypeItems::hoverboard)}));
    // Guards the equality above, which would also hold if Invoke ignored its argument.
    EXPECT_NE(timeOfUse->Invoke(nullptr, {"hoverboard"}), timeOfUse->Invoke(nullptr, {"magnet"}));
    EXPECT_THROW(timeOfUse->Invoke(nullptr, {"skateboard"}), ContentError);
}

TEST_F(ModulesReflectionTest, SceneReferencesLetGoOfDestroyedObjects) {
    Modules::containMainGame = world.CreateObject("ContainMainGame");
    world.Destroy(Modules::containMainGame.Get());
    // Destruction takes effect with the frame, after which the static reference tests as empty
    // instead of dangling.
    world.Frame(1.0 / 60);
    EXPECT_FALSE(Modules::containMainGame);
}

}  // namespace
}  // namespace vantrek
