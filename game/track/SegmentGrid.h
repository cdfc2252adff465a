#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace vantrek {

// A track segment as its designer writes it: a few settings and a grid of three lanes by rows of
// distance, one row a line with the far end on top, each lane two characters (what stands there,
// then what can be picked up there):
//
//   # A calm start: a coin row in the middle, one barrier to jump on the left.
//   code       A01
//   length     40
//   menu       yes             # the segment may stand under the main menu
//   alternates A02 A03 30      # codes that may take this slot instead, and the chance in percent
//   theme      city            # the scenery beside the track (content/track/themes/<name>.json)
//   chance     j 60 c          # what 'j' marks stands on 60% of passes, a coin row in its place otherwise
//   chance     r 50 s          # a gantry on half the passes, cones in its place otherwise
//   tunnel     4 9             # rows 4 to 9 (0 is the nearest) run under a tunnel roof
//   sink       yes             # bonus road: the ground is in short pieces that sink underfoot
//   grid
//     .. .c ..
//     j. .c ..
//     .. .c ..
//
// What the characters stand for is content/track/legend.json.
struct SegmentChance {
    int percent = 100;
    // What stands in an absent obstacle's place: a pickup, another obstacle (which then always
    // stands), or '.' for nothing.
    char substitute = '.';
};

struct SegmentGrid {
    static constexpr int kLanes = 3;

    std::string code;
    float length = 0;
    bool menu = true;
    std::vector<std::string> alternates;
    int alternatePercent = 0;
    std::string theme;
    std::map<char, SegmentChance> chances;
    int tunnelFrom = -1;
    int tunnelTo = -1;
    bool sink = false;
    // rows[0] is the nearest row; each cell is {obstacle, pickup}.
    std::vector<std::array<std::array<char, 2>, kLanes>> rows;

    float cellLength() const { return rows.empty() ? length : length / static_cast<float>(rows.size()); }
    // The local z of the centre of row `row` (the segment is centred on its origin).
    float RowCentre(int row) const {
        return -0.5f * length + (static_cast<float>(row) + 0.5f) * cellLength();
    }
    char Obstacle(int row, int lane) const {
        return rows[static_cast<size_t>(row)][static_cast<size_t>(lane)][0];
    }
    char Pickup(int row, int lane) const {
        return rows[static_cast<size_t>(row)][static_cast<size_t>(lane)][1];
    }
    // Lane -1, 0, 1 → x −5, 0, 5.
    static float LaneX(int lane) { return 5.0f * static_cast<float>(lane - 1); }

    // Throws ContentError naming `origin` and the line of anything it does not understand.
    static SegmentGrid Parse(const std::string& text, const std::string& origin);
};

}  // namespace vantrek
