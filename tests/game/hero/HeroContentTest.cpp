/*
 * Builds characters and boards from the game's content and checks the data they carry. Make
 * creates an object from a named template in the fixture's world and gives it one frame. The
 * character test then copies each of the three posed models, switches the copy on and looks at its
 * colour and animation, while the board test only reads fields.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

class HeroContent : public GameStateFixture {
  protected:
    HeroContent() { world.SetContent(&content); }

    GameObject* Make(const std::string& name) {
        // The template is dereferenced straight away, so `name` has to exist in the content.
        GameObject* made = world.Instantiate(*content.Template(world, name));
        world.Frame(1.0 / 60);
        return made;
    }

    ContentLibrary content{VANTREK_CONTENT_DIR};
};

TEST_F(HeroContent, EachCharacterIsShownStunnedWinningAndLosingInItsOwnColours) {
    std::set<std::string> torsos;
    for (int n = 1; n <= 7; ++n) {
        const std::string code = "00" + std::to_string(n);
        GameObject* character = Make("Hero" + code);
        auto* hero = character->GetComponent<HeroController>();
        ASSERT_NE(hero, nullptr) << code;
        EXPECT_EQ(hero->idHero, code);
        // Checks both directions at once: the first character must cost 0 and the others must not.
        EXPECT_EQ(hero->costHero == 0, n == 1) << "only the first character is free";
        const Color torso = character->Find("Rig/Torso")->GetComponent<MeshRenderer>()->color;
        // The three channels joined as text make a key for the set. Two characters with the same
        // torso colour would share a key and leave fewer than seven at the end.
        torsos.insert(std::to_string(torso.r) + std::to_string(torso.g) + std::to_string(torso.b));
        const std::pair<GameObject*, const char*> models[] = {{hero->modelIdelStun.Get(), "HeroStun"},
                                                              {hero->modelIdelWin.Get(), "HeroWin"},
                                                              {hero->modelIdelLose.Get(), "HeroLose"}};
        for (const auto& [model, pose] : models) {
            ASSERT_NE(model, nullptr) << code;
            EXPECT_FALSE(model->activeInHierarchy()) << "the running character never shows its models";
            // As a page shows one: a copy of the model, switched on, somewhere else.
            GameObject* shown = world.Instantiate(*model);
            shown->SetActive(true);
            world.Frame(1.0 / 60);
            GameObject* dressed = shown->Find("Rig/Torso");
            ASSERT_NE(dressed, nullptr) << code << " " << pose;
            const Color worn = dressed->GetComponent<MeshRenderer>()->color;
            EXPECT_TRUE(worn.r == torso.r && worn.g == torso.g && worn.b == torso.b) << code << " " << pose;
            EXPECT_TRUE(shown->GetComponent<Animation>()->IsPlaying(pose)) << code;
            // One single frame of three seconds, after which the pose must still be playing.
            world.Frame(3);
            EXPECT_TRUE(shown->GetComponent<Animation>()->IsPlaying(pose)) << code << ": the pose is held";
        }
    }
    EXPECT_EQ(torsos.size(), 7u) << "every character recognisable at a glance";
}

TEST_F(HeroContent, OnlyTheBoardsWithABadgeNameOne) {
    const std::set<std::string> badges{"", "BadgeNew", "BadgeHot", "BadgeBest"};
    int badged = 0;
    for (int n = 1; n <= 10; ++n) {
        // Pads to three digits: 9 gives "009" and 10 gives "010".
        const std::string code = (n < 10 ? "00" : "0") + std::to_string(n);
        GameObject* board = Make("Board" + code);
        auto* data = board->GetComponent<SkisController>();
        ASSERT_NE(data, nullptr) << code;
        EXPECT_EQ(data->idSkis, code);
        EXPECT_TRUE(badges.count(data->iconSale)) << code << ": " << data->iconSale;
        if (!data->iconSale.empty()) ++badged;
    }
    // Some boards must carry a badge and some must not, so the count has to lie strictly between 0
    // and 10.
    EXPECT_GT(badged, 0);
    EXPECT_LT(badged, 10);
}

}  // namespace
}  // namespace vantrek::test
