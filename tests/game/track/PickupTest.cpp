/*
 * Exercises track pickups: coins that reveal themselves near the character, tokens that take on a
 * mission or challenge model, magnets that draw coins in, and the coins and power-ups laid in the
 * sky. The base fixture puts the shared Modules state into a running game outside the tutorial,
 * and the derived fixtures add builders for their own kind of object. Tests set the Modules fields
 * and component fields first, then call CallStart and FixedUpdate directly or run whole world
 * frames. Results are read back from active flags, parents, positions and the Modules coin count.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/session/Modules.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/MagnetController.h"
#include "game/track/MoveToMagnet.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

class PickupTest : public GameStateFixture {
  protected:
    // The sparkle starts inactive under the pool object and is the only entry in listParCoins. A
    // test can therefore tell from its active flag and its parent whether a coin took it.
    PickupTest() {
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
        hero = world.CreateObject("Hero");
        // With the character at z 0, an item's z is also its distance ahead, unless a test moves
        // the character.
        hero->transform.localPosition = Vector3{0, 1, 0};
        Modules::mainCharacter = hero;
        GameObject* others = world.CreateObject("PoolOthers");
        sky = others->AddComponent<HighItemsController>();
        Modules::poolOthers = others;
        sparkle = world.CreateObject("Sparkle", others);
        sparkle->SetActive(false);
        sky->listParCoins = {Ref<GameObject>(sparkle)};
    }

    // The disc has to be the first child, because Visible looks at child 0. It is created before
    // ItemInformation is added, so it is in place when CallStart runs.
    ItemInformation* Coin(Vector3 at) {
        GameObject* coin = world.CreateObject("Coin");
        coin->transform.localPosition = at;
        world.CreateObject("Disc", coin);
        auto* collider = coin->AddComponent<BoxCollider>();
        collider->isTrigger = true;
        return coin->AddComponent<ItemInformation>();
    }

    // Reads the disc's own flag, not the coin's. A coin can be active, and still be stepped, while
    // it counts as hidden here.
    static bool Visible(const ItemInformation* item) { return item->gameObject().child(0)->activeSelf(); }

    // Steps this one item by hand, so no frame runs and nothing else in the world moves between
    // two checks.
    void MoveTo(ItemInformation* item, float z) {
        item->transform().localPosition.z = z;
        item->FixedUpdate();
    }

    GameObject* hero = nullptr;
    GameObject* sparkle = nullptr;
    HighItemsController* sky = nullptr;
};

// The limit is inclusive: at 50.5 the disc is still off, at exactly 50 it comes on. The same step
// switches the pooled sparkle on and moves it from the pool to the coin.
TEST_F(PickupTest, ACoinStaysHiddenUntilItComesWithinFiftyThenSparkles) {
    ItemInformation* coin = Coin({0, 1, 120});
    coin->CallStart();
    EXPECT_FALSE(Visible(coin));
    MoveTo(coin, 50.5f);
    EXPECT_FALSE(Visible(coin));
    MoveTo(coin, 50);
    EXPECT_TRUE(Visible(coin));
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_EQ(sparkle->parent(), &coin->gameObject());
}

// Level 2 drops only the sparkle. At 40 the coin is well inside the fifty and shows its disc,
// while the pooled effect stays inactive.
TEST_F(PickupTest, WithEffectsReducedToTheMostACoinShowsWithoutSparkle) {
    Modules::reducedEffect = 2;
    ItemInformation* coin = Coin({0, 1, 60});
    coin->CallStart();
    MoveTo(coin, 40);
    EXPECT_TRUE(Visible(coin));
    EXPECT_FALSE(sparkle->activeSelf());
}

TEST_F(PickupTest, ACoinAlreadyBesideOrBehindTheCharacterIsNeverRevealed) {
    // The coin starts 15 ahead but is not stepped there. Its two steps happen level with the
    // character (45 against 45) and 25 behind, so closeness alone must not reveal it.
    hero->transform.localPosition.z = 45;
    ItemInformation* coin = Coin({0, 1, 60});
    coin->CallStart();
    MoveTo(coin, 45);
    EXPECT_FALSE(Visible(coin));
    MoveTo(coin, 20);
    EXPECT_FALSE(Visible(coin));
}

// At 9 behind, the coin's object stays active; at 10 behind, it switches off. This checks the
// whole object, where the reveal tests check the disc.
TEST_F(PickupTest, ACoinBehindTheCharacterSwitchesOffDuringARun) {
    ItemInformation* coin = Coin({0, 1, -9});
    coin->CallStart();
    coin->FixedUpdate();
    EXPECT_TRUE(coin->gameObject().activeSelf());
    MoveTo(coin, -10);
    EXPECT_FALSE(coin->gameObject().activeSelf());
}

class TokenTest : public PickupTest {
  protected:
    // The model sits under the template root, and the tests expect a "(Clone)" name: a token wears
    // a copy, and the template itself stays where it is.
    GameObject* Model(const std::string& name) {
        GameObject* model = world.CreateObject(name, &world.templateRoot());
        return model;
    }

    // The kind must be set before the test calls CallStart, because that call picks the model or
    // switches the token off.
    ItemInformation* Token(TypeItems kind) {
        GameObject* object = world.CreateObject("Token");
        object->transform.localPosition = Vector3{0, 1, 70};
        auto* item = object->AddComponent<ItemInformation>();
        item->typeItem = kind;
        return item;
    }
};

// With A collected out of A, B, C, the first letter still needed is at index 1. Text, index and
// model must all agree on B.
TEST_F(TokenTest, AChallengeLetterStandsForTheNextLetterStillMissing) {
    Modules::dataChallengeUse = "ABC";
    Modules::listTextRequire = {"A", "B", "C"};
    Modules::listTextColect = {"A"};
    Modules::listChallenge = {{"A", Model("LetterA")}, {"B", Model("LetterB")}, {"C", Model("LetterC")}};
    ItemInformation* letter = Token(TypeItems::challenge);
    letter->CallStart();
    ASSERT_TRUE(letter->meshShow);
    EXPECT_EQ(letter->meshShow->name, "LetterB(Clone)");
    EXPECT_EQ(letter->valueText, "B");
    EXPECT_EQ(letter->indexText, 1);
}

TEST_F(TokenTest, TokensAreAbsentWithoutAMissionOrChallengeOrAModel) {
    ItemInformation* letter = Token(TypeItems::challenge);
    letter->CallStart();
    EXPECT_FALSE(letter->gameObject().activeSelf());

    ItemInformation* mission = Token(TypeItems::missions);
    mission->CallStart();
    EXPECT_FALSE(mission->gameObject().activeSelf());

    // Here a challenge exists, but this test collects no letter, so A is the one needed, and only
    // B has a model. The token must switch off and not fall back to B.
    Modules::dataChallengeUse = "AB";
    Modules::listTextRequire = {"A", "B"};
    Modules::listChallenge = {{"B", Model("LetterB")}};
    ItemInformation* unknown = Token(TypeItems::challenge);
    unknown->CallStart();
    EXPECT_FALSE(unknown->gameObject().activeSelf());
}

TEST_F(TokenTest, AMissionTokenWearsTheCurrentMissionItemsModel) {
    Modules::dataMissionsUse = "1;2;3";
    ListMissionsClass entry;
    entry.model = Model("Cap");
    // Entry 0 is left without a model, so the Cap can only come from following indexItemMissions
    // to entry 1.
    Modules::listMissions = {ListMissionsClass{}, entry};
    Modules::indexItemMissions = 1;
    ItemInformation* token = Token(TypeItems::missions);
    token->CallStart();
    ASSERT_TRUE(token->meshShow);
    EXPECT_EQ(token->meshShow->name, "Cap(Clone)");
    EXPECT_EQ(token->meshShow->parent(), &token->gameObject());
}

class MagnetTest : public PickupTest {
  protected:
    // The kind is set before any frame runs, so the first search already uses it. The object it is
    // added to gives the place it searches from.
    MagnetController* Magnet(TypeMagnet kind, GameObject* on) {
        auto* magnet = on->AddComponent<MagnetController>();
        magnet->typeMagnet = kind;
        return magnet;
    }

    // Puts a coin straight into its revealed state. CallStart goes first because it leaves the
    // disc hidden; the children are then switched on, and the reveal check is turned off. This
    // lets tests place shown coins behind the character, where a coin would not reveal itself.
    ItemInformation* ShownCoin(Vector3 at) {
        ItemInformation* coin = Coin(at);
        coin->CallStart();
        for (GameObject* child : coin->gameObject().children())
            child->SetActive(true);
        coin->checkShowItems = false;
        return coin;
    }

    // The magnet searches at most every 0.1 s: each step here is a tenth of a second of frames.
    void Steps(int count) {
        // Six frames of 1/60 s make one tenth, so Steps(3) runs 18 frames, or 0.3 s.
        for (int i = 0; i < count * 6; ++i)
            world.Frame(1.0 / 60.0);
    }

    // A coin is in flight for as long as it carries a MoveToMagnet component, which is gone again
    // once it has arrived.
    static bool Flying(const ItemInformation* coin) {
        return coin->gameObject().GetComponent<MoveToMagnet>();
    }
};

// The hidden coin is about 3.6 units from the character and the near one about 7.2, so distance
// cannot be what spares the hidden one. The far coin, 30 ahead, is out of range. The final count
// of 1 also shows that neither of them was collected later.
TEST_F(MagnetTest, TheMagnetPullsEveryShownCoinInRangeAndCountsItOnArrival) {
    MagnetController* magnet = Magnet(TypeMagnet::magnet, hero);
    ItemInformation* near = ShownCoin({4, 1, 6});
    // Beside the character, this one never reveals itself, so no magnet takes it.
    ItemInformation* hidden = Coin({-3, 1, -2});
    hidden->CallStart();
    ItemInformation* far = ShownCoin({0, 1, 30});
    Steps(3);
    EXPECT_TRUE(Flying(near));
    EXPECT_FALSE(Flying(hidden));
    EXPECT_FALSE(Flying(far));
    magnet->speedMove = 1;
    // Six seconds give the coin time to land, after which it is counted, switched off and no
    // longer in flight.
    Steps(60);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(near->gameObject().activeSelf());
    EXPECT_FALSE(Flying(near));
}

// Each refused coin is off mainly along one axis: ahead by z, in another lane by x, too high by y.
// The one taken lies 0.3 to the side and 1 behind.
TEST_F(MagnetTest, SneakersTakeOnlyCoinsPassedOverInTheLaneAndGiveWayToTheMagnet) {
    GameObject* feet = world.CreateObject("Feet", hero);
    Magnet(TypeMagnet::sneaker, feet);
    ItemInformation* passed = ShownCoin({0.3f, 0.5f, -1});
    ItemInformation* ahead = ShownCoin({0, 0.5f, 2});
    ItemInformation* otherLane = ShownCoin({5, 0.5f, -1});
    ItemInformation* above = ShownCoin({0, 3, -1});
    Steps(3);
    EXPECT_TRUE(Flying(passed));
    EXPECT_FALSE(Flying(ahead));
    EXPECT_FALSE(Flying(otherLane));
    EXPECT_FALSE(Flying(above));

    // The new coin lies in the lane and behind the feet, like the one taken earlier. A full second
    // passes without a flight, because the magnet's flag holds the sneakers back.
    Modules::useMagnet = true;
    ItemInformation* later = ShownCoin({0, 0.5f, -2});
    Steps(10);
    EXPECT_FALSE(Flying(later));
}

// Flight detaches the coin from its segment. If the run ends first, the coin must go back under
// that segment, switched off, or the segment would lose it for its next pass.
TEST_F(MagnetTest, ACoinInFlightWhenTheRunEndsGoesBackUncounted) {
    GameObject* segment = world.CreateObject("Segment");
    ItemInformation* coin = ShownCoin({2, 1, 6});
    coin->gameObject().SetParent(segment, true);
    Magnet(TypeMagnet::magnet, hero);
    Steps(3);
    ASSERT_TRUE(Flying(coin));
    EXPECT_EQ(coin->gameObject().parent(), nullptr);
    Modules::statusGame = StatusGame::over;
    Steps(3);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(coin->gameObject().parent(), segment);
    EXPECT_FALSE(coin->gameObject().activeSelf());
}

class SkyRowsTest : public PickupTest {
  protected:
    // The coins start inactive, so an active one is one the controller has laid. Forty are more
    // than any test here lays.
    SkyRowsTest() {
        Modules::useRocket = true;
        for (int i = 0; i < 40; ++i) {
            GameObject* coin = world.CreateObject("SkyCoin");
            coin->SetActive(false);
            auto* item = coin->AddComponent<ItemInformation>();
            item->heightItem = true;
            sky->listCoins.emplace_back(coin);
        }
    }

    // Registered with the controller but switched off, so finding it active means the controller
    // brought it out.
    GameObject* PowerUp(TypeItems kind) {
        GameObject* item = world.CreateObject("SkyItem");
        item->SetActive(false);
        auto* info = item->AddComponent<ItemInformation>();
        info->typeItem = kind;
        info->heightItem = true;
        sky->listItems.emplace_back(item);
        return item;
    }

    // Lays one coin: the last one moves past the spacing, then a physics step.
    void LayCoin() {
        // oldIndexCoins points at the coin laid last. Before the first one is laid that coin is
        // inactive and is left alone, so the first call lays a coin without moving any.
        GameObject* last = sky->listCoins[static_cast<size_t>(sky->oldIndexCoins)].Get();
        if (last->activeSelf()) last->transform.localPosition.z = 40;
        sky->FixedUpdate();
    }
};

TEST_F(SkyRowsTest, ChangingLaneFromTheMiddlePutsOneCoinHalfWay) {
    sky->rangeChange = Vector2{3, 4};
    sky->percentItems = 0;
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        LayCoin();
        xs.push_back(sky->listCoins[static_cast<size_t>(sky->oldIndexCoins)]->transform.position().x);
    }
    // Three coins in the middle lane, then one half way to the lane drawn, then that lane.
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(xs[2], 0);
    EXPECT_EQ(std::fabs(xs[3]), 2.5f);
    EXPECT_EQ(std::fabs(xs[4]), 5);
    // The lane drawn may be on either side, hence the absolute values above. This line ties the
    // two coins to the same side: -2.5 doubled is -5, while 2.5 followed by -5 would fail.
    EXPECT_EQ(xs[3] * 2, xs[4]);
}

TEST_F(SkyRowsTest, ATrampolineBounceAlwaysBringsTwoPowerUpsInTheOtherLanesAtTheEighthCoin) {
    // The fixture has switched the rocket on, so it must go off for the trampoline alone to be in
    // use.
    Modules::useRocket = false;
    Modules::useJumper = true;
    GameObject* a = PowerUp(TypeItems::jetpack);
    GameObject* b = PowerUp(TypeItems::magnet);
    for (int i = 0; i < 7; ++i)
        LayCoin();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    LayCoin();
    ASSERT_TRUE(a->activeSelf());
    ASSERT_TRUE(b->activeSelf());
    std::vector<float> lanes{a->transform.position().x, b->transform.position().x};
    // Which power-up goes left is not fixed, so the lanes are sorted before they are compared.
    std::sort(lanes.begin(), lanes.end());
    EXPECT_EQ(lanes, (std::vector<float>{-5, 5}));
}

// One step after the rocket ends must be enough. The loop covers the whole pool, including the
// five coins just laid, and the controller must also lock its items.
TEST_F(SkyRowsTest, LandingClearsTheSkyAtOnce) {
    for (int i = 0; i < 5; ++i)
        LayCoin();
    Modules::useRocket = false;
    sky->FixedUpdate();
    for (const auto& coin : sky->listCoins)
        EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(sky->lockAllItem);
}

}  // namespace
}  // namespace vantrek::test
