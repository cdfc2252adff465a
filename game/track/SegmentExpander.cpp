/*
 * Expands the text of a track segment, a grid of rows and lanes, into the JSON tree of a terrain
 * object. ExpandSegment parses the grid, reads the legend and theme, and hands all three to
 * SegmentBuilder. The builder makes the ground and scenery first, then fills the groups for
 * obstacles, substitutes and coins through pointers into the tree. Grid characters become
 * templates through the legend, while the theme gives colours and building heights. A character
 * missing from the legend or an unknown theme ends the expansion with a ContentError naming the
 * origin.
 */
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/ContentError.h"
#include "engine/core/ContentExpander.h"
#include "engine/core/ContentLibrary.h"
#include "game/track/SegmentGrid.h"

namespace vantrek {

namespace {

// FNV-1a over the code: std::hash differs between standard libraries and is 32 bits wide in the
// browser, and a skyline has to be the same on every platform.
uint64_t SkylineSeed(const std::string& code) {
    uint64_t hash = 14695981039346656037ULL;
    // Reading bytes as unsigned keeps the hash equal across platforms: where plain char is signed,
    // a byte above 127 would be sign-extended before the exclusive or.
    for (unsigned char c : code)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

// A run of one character down a lane: rows [from, to].
struct Run {
    int lane = 0;
    int from = 0;
    int to = 0;
    char what = '.';
};

Json Vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

// Borrows the grid, legend and theme by reference, so they must outlive the builder. The placing
// methods write through displays_, insteads_ and coins_, which are null until Build has set them.
class SegmentBuilder {
  public:
    SegmentBuilder(const SegmentGrid& grid, const Json& legend, const Json& theme, std::string origin)
        : grid_(grid), legend_(legend), theme_(theme), origin_(std::move(origin)) {}

    Json Build() {
        Json root = {{"layer", "ZRP-Terrain"}, {"children", Json::array()}};
        root["components"] = Json::array({Information()});
        Json& children = root["children"];
        children.push_back(Group("Ground", Floors()));
        children.push_back(Group("Scenery", Scenery()));
        children.push_back(Group("Displays", Json::array()));
        children.push_back(Group("Insteads", Json::array()));
        children.push_back(Group("Coins", Json::array()));
        // The indices follow the order of the pushes above, so a group inserted or moved there
        // shifts these numbers too.
        displays_ = &children[2]["children"];
        insteads_ = &children[3]["children"];
        coins_ = &children[4]["children"];
        PlaceObstacles();
        PlacePickups();
        PlaceTunnel();
        return root;
    }

  private:
    // The last three values repeat the group names given in Build, and must change together with
    // them.
    Json Information() const {
        return {{"type", "TerrainInformation"},
                {"codeTerrain", grid_.code},
                {"lengthTerrain", grid_.length},
                {"listTerrainRan", grid_.alternates},
                {"percentRan", grid_.alternatePercent},
                {"supportMenu", grid_.menu},
                {"containDisplays", "Displays"},
                {"containInsteads", "Insteads"},
                {"coinDisplays", "Coins"}};
    }

    static Json Group(const std::string& name, Json children) {
        return {{"name", name}, {"children", std::move(children)}};
    }

    // Returns a reference into the legend, without a copy. The exception names the segment and the
    // character, so a mistyped cell can be found from the message.
    const Json& LegendEntry(const char* kind, char c) const {
        const Json& table = legend_.at(kind);
        std::string key(1, c);
        if (!table.contains(key))
            throw ContentError(origin_ + ": '" + key + "' is not in the legend's " + kind +
                               " (content/track/legend.json)");
        return table.at(key);
    }

    // Runs of the same character down each lane; characters the legend marks "run" merge, others
    // stand one per row.
    std::vector<Run> Runs(int layer, const std::function<bool(char)>& merges) const {
        std::vector<Run> runs;
        int rows = static_cast<int>(grid_.rows.size());
        for (int lane = 0; lane < SegmentGrid::kLanes; ++lane) {
            for (int row = 0; row < rows; ++row) {
                char c = grid_.rows[static_cast<size_t>(row)][static_cast<size_t>(lane)]
                                   [static_cast<size_t>(layer)];
                if (c == '.') continue;
                // A run grows only from the row directly before it in the same lane. For a
                // character A that merges, a lane reading AA.A gives rows 0 to 1 and row 3; for
                // one that does not, it gives three runs of one row.
                bool extend = !runs.empty() && runs.back().lane == lane && runs.back().what == c &&
                              runs.back().to == row - 1 && merges(c);
                if (extend)
                    runs.back().to = row;
                else
                    runs.push_back(Run{lane, row, row, c});
            }
        }
        return runs;
    }

    float RunCentre(const Run& run) const {
        return 0.5f * (grid_.RowCentre(run.from) + grid_.RowCentre(run.to));
    }
    // Both ends belong to the run, hence the added one: rows 3 to 5 with cells 4 long make 12.
    float RunLength(const Run& run) const {
        return static_cast<float>(run.to - run.from + 1) * grid_.cellLength();
    }

    // The ground: one floor box per lane and unbroken stretch of rows; gaps ('_') are left open. A
    // sinking road is laid in pieces of two rows, each of which sinks on its own.
    Json Floors() const {
        Json floors = Json::array();
        int rows = static_cast<int>(grid_.rows.size());
        int longest = grid_.sink ? 2 : rows;
        for (int lane = 0; lane < SegmentGrid::kLanes; ++lane) {
            int start = -1;
            // Goes one step past the last row to close a stretch that reaches the end; testing for
            // that step first keeps Obstacle from being asked about a row outside the grid. On a
            // sinking road of five rows without gaps, the pieces are rows 0 to 1, 2 to 3 and 4.
            for (int row = 0; row <= rows; ++row) {
                bool open =
                    row == rows || grid_.Obstacle(row, lane) == '_' || (start >= 0 && row - start == longest);
                if (open && start >= 0) {
                    floors.push_back(Floor(Run{lane, start, row - 1, '.'}, floors.size()));
                    start = -1;
                }
                // Comes after the closing step, so the row that ends a full piece also starts the
                // next one and no row is left without ground.
                if (row < rows && grid_.Obstacle(row, lane) != '_' && start < 0) start = row;
            }
        }
        return floors;
    }

    Json Floor(const Run& stretch, size_t index) const {
        Json components =
            Json::array({{{"type", "MeshRenderer"}, {"color", theme_.value("ground", "#5A5F6B")}},
                         {{"type", "BoxCollider"}}});
        // The path leads to this same floor, so its index must match the name given below. The
        // index counts on across lanes, which keeps the names unique.
        if (grid_.sink)
            components.push_back(
                {{"type", "BonusRoadDown"}, {"parentTran", "Ground/Floor" + std::to_string(index)}});
        // Half the thickness of 0.5 below zero puts the upper face at height 0, where the
        // obstacles are placed.
        Json floor = {{"name", "Floor" + std::to_string(index)},
                      {"position", Vec(SegmentGrid::LaneX(stretch.lane), -0.25f, RunCentre(stretch))},
                      {"scale", Vec(5, 0.5f, RunLength(stretch))},
                      {"components", components}};
        // A painted line on the right edge of the left and middle lanes marks the lanes apart.
        if (stretch.lane < SegmentGrid::kLanes - 1) {
            Json paint = {
                {"type", "MeshRenderer"}, {"shape", "plane"}, {"color", theme_.value("line", "#D8D2B8")}};
            // Position and scale are in units of the scaled floor: 0.5 across is its right edge, a
            // width of 0.04 comes to 0.2, and 0.51 up lies just above the surface at 0.5, so the
            // two faces do not coincide.
            floor["children"] = Json::array({{{"name", "Line"},
                                              {"position", Vec(0.5f, 0.51f, 0)},
                                              {"scale", Vec(0.04f, 1, 0.98f)},
                                              {"components", Json::array({paint})}}});
        }
        return floor;
    }

    // Side walls beyond the outer lanes, and the theme's buildings behind them.
    Json Scenery() const {
        Json scenery = Json::array();
        std::string wall = theme_.value("wall", "#A7A39A");
        // A wall 1.5 wide centred at 8.5 reaches from 7.75 to 9.25, which leaves it clear of the
        // buildings that begin at 10.
        for (int side : {-1, 1}) {
            scenery.push_back({{"name", side < 0 ? "WallLeft" : "WallRight"},
                               {"layer", "ZRP-Barrier"},
                               {"position", Vec(8.5f * static_cast<float>(side), 0.6f, 0)},
                               {"scale", Vec(1.5f, 1.2f, grid_.length)},
                               {"components", Json::array({{{"type", "MeshRenderer"}, {"color", wall}},
                                                           {{"type", "BoxCollider"}},
                                                           {{"type", "BarrierInformation"},
                                                            {"typeBarrier", "alwaysFall"},
                                                            {side < 0 ? "isWallLeft" : "isWallRight", true},
                                                            {"neverDestroy", true}}})}});
        }
        const Json& buildings = theme_.at("buildings");
        if (!buildings.is_array() || buildings.empty())
            throw ContentError(origin_ + ": the theme lists no buildings");
        std::vector<float> heights = theme_.value("heights", std::vector<float>{6, 16});
        // The same code always gets the same skyline, so a segment is recognisable pass after pass.
        uint64_t seed = SkylineSeed(grid_.code);
        int index = 0;
        for (int side : {-1, 1}) {
            // Stops once 1 unit or less remains, so the last building, cut to fit by the minimum
            // below, is still deeper than the 0.6 taken off for the gap between neighbours. With
            // length 60 and z at 27, the depth becomes 3. The index runs on over both sides to
            // keep names unique.
            for (float z = -0.5f * grid_.length; z < 0.5f * grid_.length - 1; ++index) {
                // A linear congruential step that wraps modulo 2 to the 64th. The draws below
                // shift the low bits away, as those repeat with short periods in such a generator.
                // Changing the number or order of steps changes every skyline.
                seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
                float width = 6 + static_cast<float>((seed >> 33) % 5);
                float depth = std::min(6 + static_cast<float>((seed >> 40) % 6), 0.5f * grid_.length - z);
                // Goes from the lower height up to just under the higher one in hundredths:
                // between 6 and 16, a draw of 50 gives 11 and the largest, 99, gives 15.9.
                float height =
                    heights[0] + static_cast<float>((seed >> 20) % 100) / 100.0f * (heights[1] - heights[0]);
                const Json& colour = buildings[(seed >> 50) % buildings.size()];
                // Keeps the inner face at 10 whatever the width: a building 8 wide is centred at
                // 14 and spans 10 to 18.
                float x = static_cast<float>(side) * (10 + 0.5f * width);
                scenery.push_back(
                    {{"name", "Building" + std::to_string(index)},
                     {"position", Vec(x, 0.5f * height, z + 0.5f * depth)},
                     {"scale", Vec(width, height, depth - 0.6f)},
                     {"components", Json::array({{{"type", "MeshRenderer"}, {"color", colour}}})}});
                z += depth;
            }
        }
        return scenery;
    }

    // The height a pickup floats at above what stands in its cell.
    float StandHeight(int row, int lane) const {
        // Empty cells and gaps are never looked up in the legend and count as height 0. The
        // conditional yields a temporary, which the const reference keeps alive until the return.
        const Json& entry = grid_.Obstacle(row, lane) == '.' || grid_.Obstacle(row, lane) == '_'
                                ? Json::object()
                                : LegendEntry("obstacles", grid_.Obstacle(row, lane));
        return entry.value("top", 0.0f);
    }

    void PlaceObstacles() {
        int substitute = 0;
        // The gap is tested first so that it needs no legend entry.
        auto merges = [this](char c) { return c != '_' && LegendEntry("obstacles", c).value("run", false); };
        for (const Run& run : Runs(0, merges)) {
            if (run.what == '_') continue;
            // The number is the count of objects already in the group, which pickups and obstacles
            // share, so names stay unique even where a character repeats.
            Json object =
                Obstacle(run, run.what, std::string(1, run.what) + std::to_string(displays_->size()));
            auto chance = grid_.chances.find(run.what);
            if (chance != grid_.chances.end()) {
                // Indexing creates the levels that are absent and keeps a lengthBarrier that
                // Obstacle has already set there.
                Json& controller = object["set"]["#BarrierController"];
                controller["percentShow"] = chance->second.percent;
                if (chance->second.substitute != '.') {
                    // The substitute goes into its own group, and the obstacle refers to it by
                    // path. BarrierController::CallStart brings it out when the draw against
                    // percentShow is lost.
                    std::string name = "Instead" + std::to_string(substitute++);
                    insteads_->push_back(SubstituteFor(run, chance->second.substitute, name));
                    controller["objectOther"] = "Insteads/" + name;
                }
            }
            displays_->push_back(object);
        }
    }

    // An obstacle of the legend standing over a run's rows; one the legend stretches is as long as
    // the run.
    Json Obstacle(const Run& run, char what, const std::string& name) const {
        const Json& entry = LegendEntry("obstacles", what);
        Json object = {{"template", entry.at("template")},
                       {"name", name},
                       {"position", Vec(SegmentGrid::LaneX(run.lane), 0, RunCentre(run))}};
        // The length is written twice because the scale only stretches the object, while
        // BarrierController works out its near edge and the moment to hide from lengthBarrier.
        // Obstacles that do not stretch keep the length of their template.
        if (entry.value("run", false)) {
            object["scale"] = Vec(1, 1, RunLength(run));
            object["set"]["#BarrierController"]["lengthBarrier"] = RunLength(run);
        }
        return object;
    }

    // What stands in an absent obstacle's place: another obstacle, a coin row along it, or one
    // pickup at its middle.
    Json SubstituteFor(const Run& run, char what, const std::string& name) const {
        if (what == '_')
            throw ContentError(origin_ + ": a gap cannot stand in for an obstacle (the ground is laid once)");
        // Obstacles are tried first, so a character found in both tables stands for the obstacle.
        if (legend_.at("obstacles").contains(std::string(1, what))) return Obstacle(run, what, name);
        float x = SegmentGrid::LaneX(run.lane);
        // Substitute pickups lie at a plain height of 1, without StandHeight or an arc, because
        // the obstacle they would have to clear is absent whenever they show.
        if (LegendEntry("pickups", what).value("row", false)) {
            Json row = {{"name", name}, {"children", Json::array()}};
            for (int r = run.from; r <= run.to; ++r)
                row["children"].push_back(
                    Pickup(what, "Coin" + std::to_string(r), Vec(x, 1, grid_.RowCentre(r))));
            return row;
        }
        return Pickup(what, name, Vec(x, 1, RunCentre(run)));
    }

    Json Pickup(char c, const std::string& name, Json position) const {
        const Json& entry = LegendEntry("pickups", c);
        Json object = {{"template", entry.at("template")}, {"name", name}, {"position", std::move(position)}};
        Json set = entry.value("set", Json::object());
        // The chance follows the character wherever it is laid, including as a substitute. Coins
        // of a row draw one by one, so at 50 percent a row usually shows with holes in it.
        auto chance = grid_.chances.find(c);
        if (chance != grid_.chances.end()) set["#ItemInformation"]["percentShow"] = chance->second.percent;
        if (!set.empty()) object["set"] = set;
        return object;
    }

    void PlacePickups() {
        auto merges = [this](char c) { return LegendEntry("pickups", c).value("row", false); };
        for (const Run& run : Runs(1, merges)) {
            const Json& entry = LegendEntry("pickups", run.what);
            float x = SegmentGrid::LaneX(run.lane);
            if (!entry.value("row", false)) {
                // One unit above the top of what stands in the cell: over an obstacle with a top
                // of 2, the pickup floats at 3.
                float y = StandHeight(run.from, run.lane) + 1;
                displays_->push_back(Pickup(run.what,
                                            std::string(1, run.what) + std::to_string(displays_->size()),
                                            Vec(x, y, grid_.RowCentre(run.from))));
                continue;
            }
            // A row of coins; an arc rises over what it crosses, highest in its middle.
            float arc = entry.value("arc", 0.0f);
            Json row = {{"name", "Row" + std::to_string(coins_->size())}, {"children", Json::array()}};
            int count = run.to - run.from + 1;
            for (int r = run.from; r <= run.to; ++r) {
                // Samples the middle of each coin's share, so the arc is symmetrical and a lone
                // coin gets its full height. Four coins with an arc of 2 on bare ground lie at
                // about 1.77, 2.85, 2.85 and 1.77.
                float t = (static_cast<float>(r - run.from) + 0.5f) / static_cast<float>(count);
                float y = StandHeight(r, run.lane) + 1 + arc * std::sin(3.14159265f * t);
                row["children"].push_back(
                    Pickup(run.what, "Coin" + std::to_string(r), Vec(x, y, grid_.RowCentre(r))));
            }
            coins_->push_back(row);
        }
    }

    // A roof over every lane, with the markers the character reads at its mouth and its end.
    void PlaceTunnel() {
        if (grid_.tunnelFrom < 0) return;
        // The lane is only a filler: the centre and length depend on the rows alone, and the
        // tunnel is placed at x 0.
        Run span{1, grid_.tunnelFrom, grid_.tunnelTo, '.'};
        const Json& tunnel = legend_.at("tunnel");
        (*displays_)
            .push_back({{"template", tunnel.at("template")},
                        {"name", "Tunnel"},
                        {"position", Vec(0, 0, RunCentre(span))},
                        {"scale", Vec(1, 1, RunLength(span))}});
        // Half a cell off the row centres puts the markers on the outer edges of the first and
        // last rows, flush with the roof: a first centre at 10 with cells of 4 gives a mouth at 8.
        float mouth = grid_.RowCentre(grid_.tunnelFrom) - 0.5f * grid_.cellLength();
        float end = grid_.RowCentre(grid_.tunnelTo) + 0.5f * grid_.cellLength();
        displays_->push_back(
            {{"template", tunnel.at("start")}, {"name", "TunnelStart"}, {"position", Vec(0, 1, mouth)}});
        displays_->push_back(
            {{"template", tunnel.at("end")}, {"name", "TunnelEnd"}, {"position", Vec(0, 1, end)}});
    }

    const SegmentGrid& grid_;
    const Json& legend_;
    const Json& theme_;
    std::string origin_;
    Json* displays_ = nullptr;
    Json* insteads_ = nullptr;
    Json* coins_ = nullptr;
};

Json ExpandSegment(const std::string& text, const std::string& origin, const ContentLibrary& library) {
    SegmentGrid grid = SegmentGrid::Parse(text, origin);
    Json legend = ReadJsonFile(library.root() / "track" / "legend.json");
    std::string themeName = grid.theme.empty() ? "city" : grid.theme;
    std::filesystem::path themeFile = library.root() / "track" / "themes" / (themeName + ".json");
    // Checked before reading, so that the error names the segment that asked for the theme.
    if (!std::filesystem::exists(themeFile))
        throw ContentError(origin + ": no theme named '" + themeName + "'");
    Json theme = ReadJsonFile(themeFile);
    // The builder is a temporary that refers to the locals above, which last until Build has
    // returned its tree by value.
    return SegmentBuilder(grid, legend, theme, origin).Build();
}

}  // namespace

VANTREK_REGISTER_CONTENT_EXPANDER(".segment", ExpandSegment)

}  // namespace vantrek
