#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Json.h"
#include "game/track/SegmentGrid.h"

namespace vantrek::test {
namespace {

// How the runner moves, as the hero is tuned, and how fast the track comes at it (the main
// camera's numEditSpeed, checked below, at the top session speed of 1.5).
constexpr float kScrollSpeedFactor = 36;
constexpr float kTopScroll = kScrollSpeedFactor * 1.5f;
constexpr float kLaneChangeSeconds = 0.18f;
// A jump clears a barrier or a gap of up to two rows (5 units) even at the slowest speed.
constexpr int kJumpRows = 2;
// An oncoming carriage coming at 0.3 units a physics step per unit of session speed closes in at
// 15/36 of the scroll speed, so the runner meets it at 1/(1 + 15/36) of its distance ahead.
constexpr float kMeetFraction = 1.0f / (1.0f + 0.3f * 50 / kScrollSpeedFactor);

std::filesystem::path ContentDir() {
    return VANTREK_CONTENT_DIR;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Walks a segment row by row from every lane it can be entered in, and finds the row where no
// running, jumping, rolling or lane change gets any further.
class Walker {
  public:
    Walker(const SegmentGrid& grid, const Json& legend) : grid_(grid), legend_(legend) {
        rows_ = static_cast<int>(grid.rows.size());
        changeRows_ =
            static_cast<int>(std::ceil(kLaneChangeSeconds * kTopScroll / grid.cellLength() - 1e-4f));
        for (int lane = 0; lane < SegmentGrid::kLanes; ++lane)
            MarkOncoming(lane);
    }

    // -1 when the segment can be run through from `lane`, else the farthest row reached.
    int DeadEndFrom(int lane) const {
        int level = 0;
        if (!Enter(0, lane, level)) return 0;
        std::set<std::tuple<int, int, int>> seen;
        std::vector<std::tuple<int, int, int>> open{{0, lane, level}};
        int farthest = 0;
        while (!open.empty()) {
            auto [row, at, up] = open.back();
            open.pop_back();
            if (!seen.insert({row, at, up}).second) continue;
            farthest = std::max(farthest, row);
            if (row == rows_ - 1) return -1;
            int next = up;
            if (Enter(row + 1, at, next)) open.push_back({row + 1, at, next});
            for (int side : {-1, 1}) {
                int to = at + side;
                if (to < 0 || to >= SegmentGrid::kLanes) continue;
                int landed = up;
                if (ChangeLane(row, at, to, landed)) {
                    int end = std::min(row + changeRows_, rows_ - 1);
                    open.push_back({end, to, landed});
                }
            }
        }
        return farthest;
    }

    int changeRows() const { return changeRows_; }

  private:
    std::string Pass(int row, int lane) const {
        if (blocked_.contains({row, lane})) return "change";
        char c = grid_.Obstacle(row, lane);
        if (c == '.') return "run";
        return legend_.at("obstacles").at(std::string(1, c)).value("pass", "change");
    }

    // Oncoming carriages sweep their lane towards the runner: it is closed from where they meet.
    void MarkOncoming(int lane) {
        for (int row = 0; row < rows_; ++row) {
            if (grid_.Obstacle(row, lane) != 'O') continue;
            int end = row;
            while (end + 1 < rows_ && grid_.Obstacle(end + 1, lane) == 'O')
                ++end;
            for (int r = static_cast<int>(std::floor(static_cast<float>(row) * kMeetFraction)); r <= end; ++r)
                blocked_.insert({r, lane});
            row = end;
        }
    }

    int JumpRun(int row, int lane) const {
        const std::string kind = Pass(row, lane);
        int from = row, to = row;
        while (from > 0 && Pass(from - 1, lane) == kind)
            --from;
        while (to + 1 < rows_ && Pass(to + 1, lane) == kind)
            ++to;
        return to - from + 1;
    }

    bool OnGround(int row, int lane) const {
        std::string pass = Pass(row, lane);
        if (pass == "run" || pass == "roll" || pass == "slow") return true;
        return (pass == "jump" || pass == "gap") && JumpRun(row, lane) <= kJumpRows;
    }

    // Moves onto (row, lane) at a height: 0 on the ground, 1 up a ramp or on a roof.
    bool Enter(int row, int lane, int& up) const {
        std::string pass = Pass(row, lane);
        if (pass == "ramp") {
            up = 1;
            return true;
        }
        if (pass == "roof") return up == 1;
        up = 0;
        return OnGround(row, lane);
    }

    // The runner is clear of the lane it leaves half way through the change.
    bool ChangeLane(int row, int from, int to, int& up) const {
        int stay = up;
        for (int r = row + 1; r <= std::min(row + changeRows_, rows_ - 1); ++r) {
            bool leaving = r - row <= (changeRows_ + 1) / 2;
            if (!Enter(r, to, up) || (leaving && !Enter(r, from, stay))) return false;
        }
        return true;
    }

    const SegmentGrid& grid_;
    const Json& legend_;
    int rows_ = 0;
    int changeRows_ = 0;
    std::set<std::pair<int, int>> blocked_;
};

// The layouts a segment can lay: each obstacle with a chance stands, or leaves its substitute
// obstacle (or nothing) in its place, each on its own draw. An obstacle is a run of one character
// down a lane where the legend stretches it, else one cell, as the segment is built.
std::vector<SegmentGrid> Variants(const SegmentGrid& grid, const Json& legend) {
    const Json& obstacles = legend.at("obstacles");
    struct Chancy {
        int lane, from, to;
        char instead;
    };
    std::vector<Chancy> chancy;
    int rows = static_cast<int>(grid.rows.size());
    for (int lane = 0; lane < SegmentGrid::kLanes; ++lane) {
        for (int row = 0; row < rows; ++row) {
            char c = grid.Obstacle(row, lane);
            auto chance = grid.chances.find(c);
            if (c == '.' || c == '_' || chance == grid.chances.end()) continue;
            int to = row;
            while (obstacles.at(std::string(1, c)).value("run", false) && to + 1 < rows &&
                   grid.Obstacle(to + 1, lane) == c)
                ++to;
            char substitute = chance->second.substitute;
            chancy.push_back(
                {lane, row, to, obstacles.contains(std::string(1, substitute)) ? substitute : '.'});
            row = to;
        }
    }
    if (chancy.size() > 12)
        ADD_FAILURE() << grid.code << ": too many obstacles with a chance to walk each layout";
    std::vector<SegmentGrid> variants;
    for (unsigned absent = 0; absent < (1u << std::min<size_t>(chancy.size(), 12)); ++absent) {
        SegmentGrid variant = grid;
        for (size_t i = 0; i < chancy.size() && i < 12; ++i) {
            if (!(absent & (1u << i))) continue;
            for (int row = chancy[i].from; row <= chancy[i].to; ++row)
                variant.rows[static_cast<size_t>(row)][static_cast<size_t>(chancy[i].lane)][0] =
                    chancy[i].instead;
        }
        variants.push_back(std::move(variant));
    }
    return variants;
}

// -1 when every layout of the segment can be run through from `lane`, else the farthest row reached
// in the first layout that cannot, with the layout's number in `layout`.
int DeadEndOfAnyLayout(const SegmentGrid& grid, const Json& legend, int lane, size_t& layout) {
    std::vector<SegmentGrid> variants = Variants(grid, legend);
    for (layout = 0; layout < variants.size(); ++layout) {
        int deadEnd = Walker(variants[layout], legend).DeadEndFrom(lane);
        if (deadEnd != -1) return deadEnd;
    }
    return -1;
}

TEST(SegmentContent, TheTrackIsTunedAsThePassabilityCheckAssumes) {
    Json camera = ReadJsonFile(ContentDir() / "templates" / "track" / "TrackCamera.json");
    int controllers = 0;
    for (const Json& c : camera.at("components")) {
        if (c.at("type") != "TerrainController") continue;
        EXPECT_EQ(c.at("numEditSpeed").get<float>(), kScrollSpeedFactor);
        ++controllers;
    }
    EXPECT_EQ(controllers, 1);
}

TEST(SegmentContent, EverySegmentCanBeRunThroughFromEveryLane) {
    Json legend = ReadJsonFile(ContentDir() / "track" / "legend.json");
    int segments = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentDir() / "templates")) {
        if (entry.path().extension() != ".segment") continue;
        ++segments;
        SegmentGrid grid = SegmentGrid::Parse(ReadText(entry.path()), entry.path().filename().string());
        for (int lane = 0; lane < SegmentGrid::kLanes; ++lane) {
            size_t layout = 0;
            int deadEnd = DeadEndOfAnyLayout(grid, legend, lane, layout);
            EXPECT_EQ(deadEnd, -1) << grid.code << ", layout " << layout
                                   << " (bit i: the i-th obstacle with a "
                                   << "chance is absent): entered in lane " << lane
                                   << ", no way on after row " << deadEnd << " (lane changes take "
                                   << Walker(grid, legend).changeRows() << " rows)";
        }
    }
    EXPECT_GE(segments, 24);
}

TEST(SegmentContent, TheWalkerFindsTheWallThatCannotBePassed) {
    Json legend = ReadJsonFile(ContentDir() / "track" / "legend.json");
    // Blocks across all three lanes, and a carriage with no ramp straight ahead.
    SegmentGrid walled = SegmentGrid::Parse("code X\ngrid\nW. W. W.\n.. .. ..\n.. .. ..\n", "X");
    for (int lane = 0; lane < 3; ++lane)
        EXPECT_EQ(Walker(walled, legend).DeadEndFrom(lane), 1);
    SegmentGrid train = SegmentGrid::Parse("code Y\ngrid\nT. .. ..\nT. .. ..\nT. .. ..\n.. .. ..\n", "Y");
    EXPECT_EQ(Walker(train, legend).DeadEndFrom(1), -1);
    EXPECT_EQ(Walker(train, legend).DeadEndFrom(0), 0);
    SegmentGrid ramp = SegmentGrid::Parse("code Z\ngrid\nT. .. ..\nT. .. ..\n/. .. ..\n.. .. ..\n", "Z");
    EXPECT_EQ(Walker(ramp, legend).DeadEndFrom(0), -1);
}

TEST(SegmentContent, TheWalkerTriesEveryLayoutTheChancesAllow) {
    Json legend = ReadJsonFile(ContentDir() / "track" / "legend.json");
    // A gantry to roll under in the only open lane: a block in its place walls the road off, and
    // so, once the ramp is gone, does the carriage.
    SegmentGrid blockedByTheSubstitute =
        SegmentGrid::Parse("code X\nchance r 90 W\ngrid\nr. W. W.\n.. .. ..\n.. .. ..\n", "X");
    SegmentGrid rampGone =
        SegmentGrid::Parse("code Y\nchance / 50\ngrid\nT. W. W.\n/. W. W.\n.. .. ..\n", "Y");
    SegmentGrid openEitherWay =
        SegmentGrid::Parse("code Z\nchance r 50 j\nchance s 50\ngrid\nr. s. r.\n.. .. ..\n", "Z");
    struct Case {
        const SegmentGrid& grid;
        size_t layouts;
        int deadEnd;
    };
    for (const Case& c :
         {Case{blockedByTheSubstitute, 2, 1}, Case{rampGone, 2, 1}, Case{openEitherWay, 8, -1}}) {
        EXPECT_EQ(Variants(c.grid, legend).size(), c.layouts) << c.grid.code;
        EXPECT_EQ(Walker(c.grid, legend).DeadEndFrom(0), -1) << c.grid.code;
        size_t layout = 0;
        EXPECT_EQ(DeadEndOfAnyLayout(c.grid, legend, 0, layout), c.deadEnd) << c.grid.code;
    }
}

}  // namespace
}  // namespace vantrek::test
