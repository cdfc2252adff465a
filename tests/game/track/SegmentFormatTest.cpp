/*
 * Checks the text format of track segments at two levels. The first tests parse literal strings
 * into a SegmentGrid and compare its settings, cells and errors. The later ones ask a
 * ContentLibrary for a template, which turns the grid into a GameObject tree whose named children,
 * such as Displays and Coins, are then searched. Those that expect success read the real content,
 * so an edit to segments A02, A04 or D01 can break them; those that expect failure write a small
 * content folder of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentError.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/ItemInformation.h"
#include "game/track/SegmentGrid.h"
#include "game/track/TerrainInformation.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek::test {
namespace {

// Each cell is two characters, the obstacle and then the pickup, with '.' for none. The last line
// of the grid is row 0, so `j. .. .k` is the nearest row.
const char* kSegment = R"(# A test segment.
code       T01
length     20
menu       no
alternates T02 T03 40
chance     j 60 c
tunnel     1 2
grid
  .. T. ..
  .. Tc ..
  .. /c ..
  j. .. .k
)";

TEST(SegmentGrid, ReadsSettingsAndRowsNearestFirst) {
    SegmentGrid grid = SegmentGrid::Parse(kSegment, "T01.segment");
    EXPECT_EQ(grid.code, "T01");
    EXPECT_FLOAT_EQ(grid.length, 20);
    EXPECT_FALSE(grid.menu);
    // The last word of `alternates` is the percentage, so it must not turn up among the codes.
    EXPECT_EQ(grid.alternates, (std::vector<std::string>{"T02", "T03"}));
    EXPECT_EQ(grid.alternatePercent, 40);
    EXPECT_EQ(grid.chances.at('j').percent, 60);
    EXPECT_EQ(grid.chances.at('j').substitute, 'c');
    ASSERT_EQ(grid.rows.size(), 4u);
    EXPECT_EQ(grid.Obstacle(0, 0), 'j');
    EXPECT_EQ(grid.Pickup(0, 2), 'k');
    EXPECT_EQ(grid.Obstacle(3, 1), 'T');
    // Four rows over a length of 20 are 5 units deep each, and the segment is centred on zero: row
    // 0 spans -10 to -5, with its middle at -7.5.
    EXPECT_FLOAT_EQ(grid.RowCentre(0), -7.5f);
    EXPECT_FLOAT_EQ(grid.RowCentre(3), 7.5f);
}

TEST(SegmentGrid, NamesTheFileAndLineOfWhatItCannotRead) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text holds one mistake, and the error need only contain the given part. Where a line is
    // named, counting starts at 1: `speed 3` follows `code X`, hence X.segment:2.
    const Case cases[] = {
        {"grid\n.. .. ..\n", "needs a 'code'"},
        {"code X\n", "needs a 'grid'"},
        {"code X\nspeed 3\ngrid\n.. .. ..\n", "X.segment:2: unknown setting 'speed'"},
        {"code X\ngrid\n.. .. ..\n.. ..\n", "X.segment:4: a grid row is three lanes"},
        {"code X\ngrid\n.. .. .. ..\n", "X.segment:3: a grid row has three lanes, not more"},
        {"code X\nchance j 120\ngrid\n.. .. ..\n", "a whole percentage from 0 to 100"},
        {"code X\nalternates 30\ngrid\n.. .. ..\n", "ends with a percentage"},
        {"code X\nlength -4\ngrid\n.. .. ..\n", "'length' must be positive"},
        {"code X\nmenu maybe\ngrid\n.. .. ..\n", "'menu' is yes or no"},
        {"code X\ntunnel 0 5\ngrid\n.. .. ..\n", "within the grid's 1 rows"},
    };
    for (const Case& c : cases) {
        try {
            SegmentGrid::Parse(c.text, "X.segment");
            // This is a non-fatal failure, so one accepted text does not keep the remaining cases
            // from running.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The real content's segments, expanded as templates load.
class SegmentContentTest : public GameStateFixture {
  protected:
    SegmentContentTest() : library(VANTREK_CONTENT_DIR) { world.SetContent(&library); }

    ContentLibrary library;
};

TEST_F(SegmentContentTest, ASegmentExpandsIntoGroundObstaclesPickupsAndSubstitutes) {
    GameObject* segment = library.Template(world, "A02");
    auto* info = segment->GetComponent<TerrainInformation>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->codeTerrain, "A02");
    EXPECT_FLOAT_EQ(info->lengthTerrain, 40);
    EXPECT_EQ(info->listTerrainRan, (std::vector<std::string>{"A06"}));
    EXPECT_EQ(info->percentRan, 30);
    EXPECT_EQ(segment->layer, Layers::kTerrain);

    // Lane by lane: the barrier, then the ramp over two rows and the carriage stretched over eight.
    GameObject* displays = segment->Find("Displays");
    ASSERT_TRUE(displays);
    // Rows here are 2.5 units deep, so two rows of ramp give 5 and eight of carriage give 20.
    // Displays without a controller are passed over, and the order of the children is part of the
    // check.
    std::vector<float> lengths;
    for (GameObject* o : displays->children())
        if (auto* b = o->GetComponent<BarrierController>()) lengths.push_back(b->lengthBarrier);
    EXPECT_EQ(lengths, (std::vector<float>{0.5f, 5, 20}));

    // The barrier shows on 70 % of passes and otherwise brings out a coin row in its place.
    GameObject* barrier = displays->child(0);
    auto* controller = barrier->GetComponent<BarrierController>();
    EXPECT_EQ(controller->percentShow, 70);
    ASSERT_TRUE(controller->objectOther);
    // The substitute hangs under Insteads, apart from the displays, and is reached through
    // objectOther.
    EXPECT_EQ(controller->objectOther->parent()->name, "Insteads");
    EXPECT_EQ(controller->objectOther->childCount(), 1u);

    // Coins stand on the carriage's roof and along the ramp.
    GameObject* coins = segment->Find("Coins");
    ASSERT_TRUE(coins);
    float highest = 0;
    // Coins holds rows and the rows hold the coins. The height compared is the coin's own local
    // one, without any offset of its row.
    for (GameObject* row : coins->children())
        for (GameObject* coin : row->children())
            highest = std::max(highest, coin->transform.localPosition.y);
    EXPECT_FLOAT_EQ(highest, 4.6f);
}

TEST_F(SegmentContentTest, AnAbsentObstacleMayLeaveAnotherObstacleInItsPlace) {
    // A04's gantries stand on 60 % of passes and leave cones otherwise, which then always stand.
    GameObject* segment = library.Template(world, "A04");
    int gantries = 0;
    for (GameObject* o : segment->Find("Displays")->children()) {
        auto* controller = o->GetComponent<BarrierController>();
        // Gantries are told from other displays by a name starting with 'r'.
        if (o->name[0] != 'r' || !controller) continue;
        ++gantries;
        EXPECT_EQ(controller->percentShow, 60);
        ASSERT_TRUE(controller->objectOther) << o->name;
        GameObject* cones = controller->objectOther.Get();
        EXPECT_EQ(cones->parent()->name, "Insteads");
        EXPECT_EQ(cones->transform.localPosition, o->transform.localPosition);
        ASSERT_TRUE(cones->GetComponent<BarrierController>());
        EXPECT_EQ(cones->GetComponent<BarrierController>()->percentShow, 100);
        auto* kind = cones->GetComponent<BarrierInformation>();
        ASSERT_TRUE(kind);
        EXPECT_EQ(kind->typeBarrier, TypeBarrier::slowSpeed);
    }
    // Without this count the test would also pass if the name filter matched nothing.
    EXPECT_EQ(gantries, 4);
}

TEST_F(SegmentContentTest, AGapCannotStandInForAnObstacle) {
    // The legend lists '_' as a gap, and the segment asks for it in the place of an absent j,
    // which is the one thing that has to be refused.
    TempContent content(
        {{"project.json", "{}"},
         {"track/legend.json", R"({"obstacles": {"_": {"pass": "gap"}, "j": {"template": "J"}},
                                                   "pickups": {}, "tunnel": {}})"},
         {"track/themes/city.json", R"({"buildings": ["#FFFFFF"]})"},
         {"templates/Z02.segment", "code Z02\nchance j 50 _\ngrid\n.. j. ..\n"}});
    // A second library reads the temporary folder, while the world still holds the fixture's one.
    ContentLibrary other(content.root());
    try {
        other.Template(world, "Z02");
        ADD_FAILURE() << "a gap was accepted as a substitute";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Z02.segment: a gap cannot stand in"), std::string::npos)
            << e.what();
    }
}

TEST_F(SegmentContentTest, ABonusRoadIsLaidInSinkingPieces) {
    GameObject* segment = library.Template(world, "D01");
    GameObject* ground = segment->Find("Ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->childCount(), 24u);
    for (GameObject* piece : ground->children())
        EXPECT_TRUE(piece->GetComponent<BonusRoadDown>()) << piece->name;
}

// The legend is empty, so '.' is not in it either, yet the message has to name 'Q': an empty cell
// needs no entry.
TEST_F(SegmentContentTest, AnUnknownCharacterNamesTheSegmentAndTheLegend) {
    TempContent content({{"project.json", "{}"},
                         {"track/legend.json", R"({"obstacles": {}, "pickups": {}, "tunnel": {}})"},
                         {"track/themes/city.json", R"({"buildings": ["#FFFFFF"]})"},
                         {"templates/Z01.segment", "code Z01\ngrid\n.. Q. ..\n"}});
    ContentLibrary other(content.root());
    try {
        other.Template(world, "Z01");
        ADD_FAILURE() << "an unknown character was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/Z01.segment: 'Q' is not in the legend"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace vantrek::test
