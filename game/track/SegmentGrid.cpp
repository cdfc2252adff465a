/*
 * Turns the text of a track segment into a SegmentGrid, or throws a ContentError that gives the
 * origin and a line number. Parse goes through the lines once, passing settings to Setting as they
 * come but holding the grid rows back until the text has ended, because they are stored in reverse
 * order. Checks that need the whole segment come last. The steps share lineNumber_, which Fail
 * puts into its message.
 */
#include "game/track/SegmentGrid.h"

#include <sstream>

#include "engine/core/ContentError.h"

namespace vantrek {

namespace {

// Good for one text: grid_, lineNumber_ and the row numbers build up during a parse and are not
// cleared, so SegmentGrid::Parse makes a new parser for each call.
class GridParser {
  public:
    GridParser(std::string origin) : origin_(std::move(origin)) {}

    SegmentGrid Parse(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        std::vector<std::string> gridLines;
        bool inGrid = false;
        while (std::getline(lines, line)) {
            ++lineNumber_;
            // Without a '#', find gives npos and substr keeps the whole line. Cutting before the
            // blank-line test lets a line that holds only a comment be skipped, even between grid
            // rows. It also means '#' cannot be a grid character.
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string key;
            if (!(words >> key)) continue;
            if (inGrid) {
                gridLines.push_back(line);
                // Rows are parsed after this loop, when lineNumber_ has reached the end of the
                // text, so each row keeps its own number for error messages.
                gridLineNumbers_.push_back(lineNumber_);
                continue;
            }
            if (key == "grid")
                inGrid = true;
            else
                Setting(key, words);
        }
        if (grid_.code.empty()) Fail("the segment needs a 'code'");
        if (gridLines.empty()) Fail("the segment needs a 'grid' with at least one row");
        // The far end is written on top, so reading from the bottom up makes rows[0] the nearest
        // row. Testing before the decrement ends the loop at zero without wrapping the unsigned
        // index.
        for (size_t i = gridLines.size(); i-- > 0;)
            Row(gridLines[i], gridLineNumbers_[i]);
        // Setting rejects a length of zero or less, so zero here means none was given. The default
        // is 2.5 per row: 4 rows make a length of 10.
        if (grid_.length <= 0) grid_.length = 2.5f * static_cast<float>(grid_.rows.size());
        int rows = static_cast<int>(grid_.rows.size());
        // A tunnelFrom of -1 means no tunnel was set. Both ends are included and count from 0, so
        // 'tunnel 4 9' needs at least ten rows. Setting cannot check this, as the row count is not
        // known until the grid has been read.
        if (grid_.tunnelFrom >= 0 && (grid_.tunnelTo < grid_.tunnelFrom || grid_.tunnelTo >= rows))
            Fail("the tunnel's rows must lie within the grid's " + std::to_string(rows) + " rows");
        return grid_;
    }

  private:
    void Setting(const std::string& key, std::istringstream& words) {
        if (key == "code") {
            grid_.code = Word(words, key);
        } else if (key == "length") {
            grid_.length = Number(words, key);
            if (grid_.length <= 0) Fail("'length' must be positive");
        } else if (key == "menu") {
            grid_.menu = YesNo(words, key);
        } else if (key == "sink") {
            grid_.sink = YesNo(words, key);
        } else if (key == "alternates") {
            std::vector<std::string> items;
            // The codes and the percentage are read alike and the last word is then split off:
            // 'A02 A03 30' gives the codes A02 and A03 at 30 percent.
            for (std::string w; words >> w;)
                items.push_back(w);
            if (items.size() < 2) Fail("'alternates' lists codes and ends with a percentage");
            grid_.alternatePercent = Percent(items.back());
            items.pop_back();
            grid_.alternates = items;
        } else if (key == "theme") {
            grid_.theme = Word(words, key);
        } else if (key == "chance") {
            std::string what = Word(words, key);
            if (what.size() != 1) Fail("'chance' names one grid character");
            SegmentChance chance;
            chance.percent = Percent(Word(words, key));
            std::string substitute;
            // Without a third word the substitute stays '.', the default. 'j 60 c' stores 60 and
            // 'c' under 'j', and a later line for the same character replaces the entry.
            if (words >> substitute) {
                if (substitute.size() != 1) Fail("a substitute is one pickup or obstacle character");
                chance.substitute = substitute[0];
            }
            grid_.chances[what[0]] = chance;
        } else if (key == "tunnel") {
            grid_.tunnelFrom = static_cast<int>(Number(words, key));
            grid_.tunnelTo = static_cast<int>(Number(words, key));
        } else {
            Fail("unknown setting '" + key + "'");
        }
    }

    void Row(const std::string& line, int number) {
        // Moves the error position back from the end of the text to this row.
        lineNumber_ = number;
        std::istringstream words(line);
        std::array<std::array<char, 2>, SegmentGrid::kLanes> row{};
        for (auto& cell : row) {
            std::string w;
            if (!(words >> w) || w.size() != 2)
                Fail("a grid row is three lanes of two characters, like '.. j. .c'");
            cell = {w[0], w[1]};
        }
        if (std::string extra; words >> extra) Fail("a grid row has three lanes, not more");
        grid_.rows.push_back(row);
    }

    bool YesNo(std::istringstream& words, const std::string& key) {
        std::string value = Word(words, key);
        if (value != "yes" && value != "no") Fail("'" + key + "' is yes or no");
        return value == "yes";
    }

    std::string Word(std::istringstream& words, const std::string& key) {
        std::string w;
        if (!(words >> w)) Fail("'" + key + "' needs a value");
        return w;
    }

    float Number(std::istringstream& words, const std::string& key) {
        std::string w = Word(words, key);
        try {
            size_t used = 0;
            float value = std::stof(w, &used);
            // stof stops at the first character it cannot use, so '40m' gives 40 with only two
            // characters used and is refused.
            if (used == w.size()) return value;
        } catch (const std::exception&) {
        }
        // Reached by partly numeric words and by those for which stof throws, either for lack of a
        // number or for one out of range.
        Fail("'" + key + "' takes a number, not '" + w + "'");
    }

    int Percent(const std::string& w) {
        // The length test stands before stoi, so a long run of digits is refused without stoi
        // throwing on overflow. '100' passes, while '101' and '-5' fail.
        if (w.empty() || w.find_first_not_of("0123456789") != std::string::npos || w.size() > 3 ||
            std::stoi(w) > 100)
            Fail("a chance is a whole percentage from 0 to 100, not '" + w + "'");
        return std::stoi(w);
    }

    // Being noreturn, it lets Number end on a call to Fail without returning a value.
    [[noreturn]] void Fail(const std::string& why) const {
        throw ContentError(origin_ + ":" + std::to_string(lineNumber_) + ": " + why);
    }

    std::string origin_;
    int lineNumber_ = 0;
    std::vector<int> gridLineNumbers_;
    SegmentGrid grid_;
};

}  // namespace

SegmentGrid SegmentGrid::Parse(const std::string& text, const std::string& origin) {
    return GridParser(origin).Parse(text);
}

}  // namespace vantrek
