/*
 * Checks that PlaySparksSkis strikes the particles of one side, left for true and right for false,
 * and that a second strike starts them over. The first test works on a copy of the content's
 * template, the second on a bare component with no particles assigned.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"
#include "game/visual/PlaySparksSkis.h"

namespace vantrek {
namespace {

void Advance(World& world, int frames) {
    for (; frames > 0; --frames)
        world.Frame(1.0 / 60);
}

// The board's sparks as the game's template holds them.
TEST(PlaySparksSkis, StrikesTheSparksOfOneSideFromTheirStart) {
    ContentLibrary content(VANTREK_CONTENT_DIR);
    World world;
    world.SetContent(&content);
    GameObject* board = world.Instantiate(*content.Template(world, "ParSparksSkis"));
    auto* sparks = board->GetComponent<PlaySparksSkis>();
    ParticleSystem* left = sparks->parLeft.Get();
    ParticleSystem* right = sparks->parRight.Get();
    // Both pointers are dereferenced from here on, so a missing side ends the test.
    ASSERT_TRUE(left && right);
    ASSERT_NE(left, right) << "the copy's references point into the copy, one per side";
    EXPECT_FALSE(left->isPlaying());

    sparks->PlayParticle(true);
    Advance(world, 12);
    EXPECT_TRUE(left->isEmitting());
    EXPECT_FALSE(right->isPlaying());
    float into = left->cycleTime();
    // No frame runs between this strike and the check, so the zero comes from PlayParticle itself.
    sparks->PlayParticle(true);
    EXPECT_EQ(left->cycleTime(), 0) << "a second strike starts over, not at " << into;

    sparks->PlayParticle(false);
    Advance(world, 1);
    EXPECT_TRUE(right->isEmitting());
}

TEST(PlaySparksSkis, ABoardWithoutSparksIsLeftAlone) {
    World world;
    auto* sparks = world.CreateObject("Board")->AddComponent<PlaySparksSkis>();
    sparks->PlayParticle(true);
    sparks->PlayParticle(false);
    SUCCEED();
}

}  // namespace
}  // namespace vantrek
