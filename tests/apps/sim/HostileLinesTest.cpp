#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/SimProcess.h"

namespace vantrek {
namespace {

using test::UsageRow;

// Lines that a careless or hostile driver might send: commands with fields of every type and size,
// numbers past a double, lines cut short or scrambled, noise, and values nested thousands deep. They come
// from a fixed seed, so a failure replays exactly.
class HostileLines {
  public:
    HostileLines(uint32_t seed, std::vector<UsageRow> ops) : random_(seed), ops_(std::move(ops)) {}

    std::string Next() {
        uint32_t kind = Below(100);
        std::string line = kind < 55   ? Line(Command())
                           : kind < 70 ? Overflowing()
                           : kind < 92 ? Malformed()
                           : kind < 98 ? Noise()
                                       : Deep();
        // A blank line or a comment gets no answer; every line here must get one.
        size_t first = line.find_first_not_of(" \t\r");
        return first == std::string::npos || line[first] == '#' ? "x" + line : line;
    }

  private:
    static std::string Line(const Json& command) {
        return command.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    uint32_t Below(uint32_t n) { return random_() % n; }

    template <class T, size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[Below(N)];
    }

    // An op the usage lists with the fields it names, each usually there and usually of its own kind, and
    // now and then another field.
    Json Command() {
        const UsageRow& op = ops_[Below(static_cast<uint32_t>(ops_.size()))];
        Json command{{"op", op.words.front()}};
        for (size_t i = 1; i < op.words.size(); ++i)
            if (Below(6) > 0) command[op.words[i]] = Below(4) > 0 ? FieldValue(op.words[i]) : Value(0);
        static constexpr std::array<const char*, 6> kOthers{"static", "path", "value", "n", "args", "op"};
        if (Below(4) == 0) command[Pick(kOthers)] = Value(0);
        return command;
    }

    // What a driver that knows the protocol would put in the field, right or nearly so.
    Json FieldValue(const std::string& field) {
        static const std::map<std::string, std::vector<std::string>> kTexts{
            {"path",
             {"/Counter#DemoCounter.ticks",
              "/Counter#DemoCounter.interval",
              "/Counter#DemoCounter.message",
              "/Counter#DemoCounter.target",
              "/Mover#DemoMover.speed",
              "/Mover#DemoMover.turns",
              "/Mover#DemoMover.turnAfter",
              "Modules.totalCoin",
              "Modules.statusGame",
              "Modules.speedGame",
              "Modules.nextPageOpenBox",
              "SaveLoadData.banKyTu",
              "/Counter",
              "/Mover",
              "/Mover/Box",
              "/MainCamera",
              "@Mover",
              "/Nowhere",
              "/Mover#DemoMover.speed.x",
              "Modules.totalCoin[99999999999]"}},
            {"parent", {"/Mover", "/Mover/Box", "/Nowhere"}},
            {"scene", {"Demo", "Demo", "Showcase", "Loading", "Nowhere"}},
            {"template", {"DemoBox", "Nowhere"}},
            {"component", {"DemoCounter", "DemoMover", "Camera", "Nowhere"}},
            {"static", {"Modules", "SaveLoadData", "Nowhere"}},
            {"method",
             {"Add", "Say", "Tick", "IntParseFast", "GetTimeItemUse", "SecondsToTimePerFrame", "SaveCoin",
              "LoadDataSave", "MaHoaVigenere", "GiaiMaVigenere", "ViTriPhanTuKhoa", "Nowhere"}},
            {"dir", {"left", "right", "up", "down", "sideways"}},
            {"key", {"SaveCoin", "SaveKey", "SaveTotalUseGame", ""}},
            {"type", {"string", "int", "float"}},
            {"set",
             {"2027-01-31T23:59:00", "9999-12-31T23:59:59", "0000-01-01T00:00:00", "2027-02-30T00:00:00"}},
        };
        if (auto texts = kTexts.find(field); texts != kTexts.end())
            return Json(texts->second[Below(static_cast<uint32_t>(texts->second.size()))]);
        if (field == "args" || field == "position") {
            Json list = Json::array();
            for (uint32_t i = field == "position" ? 3 : Below(4); i > 0; --i)
                list.push_back(Below(3) > 0 ? Number() : Value(1));
            return list;
        }
        static const std::set<std::string> kNumbers{"n", "seconds", "timeout", "x",
                                                    "y", "length",  "code",    "advance"};
        return kNumbers.contains(field) ? Number() : Value(0);
    }

    // Small numbers that ops can run, and unless tame, numbers no op can take, of every size up to the
    // largest double.
    Json Number() {
        constexpr uint32_t kSmall = 8;
        static constexpr std::array<double, 16> kNumbers{
            0,    1,     2,      -1,    0.05,  0.5,    2.5,    -3.75,
            1e17, 1e300, -1e300, 4.3e9, 2.2e9, -2.2e9, 1e-320, 1.7976931348623157e308};
        return Json(kNumbers[Below(tame_ ? kSmall : static_cast<uint32_t>(kNumbers.size()))]);
    }

    Json Text() {
        static constexpr std::array<const char*, 8> kTexts{
            "",    "Demo", "/Counter#DemoCounter.message", "Modules.totalCoin", "left",
            "int", "#",    "\xc3\xa9\xe4\xb8\xad\xff"};
        return Json(Pick(kTexts));
    }

    Json Value(int depth) {
        switch (Below(depth < 3 ? 7 : 4)) {
            case 0:
                return Number();
            case 1:
                return Text();
            case 2:
                return Below(2) == 0 ? Json(Below(2) == 0) : Json(nullptr);
            case 3:
                return Json(static_cast<int64_t>(Below(3)));
            case 4:
            case 5: {
                Json list = Json::array();
                for (uint32_t i = Below(4); i > 0; --i)
                    list.push_back(Value(depth + 1));
                return list;
            }
            default: {
                Json record = Json::object();
                for (uint32_t i = Below(3); i > 0; --i)
                    record[Text().get<std::string>()] = Value(depth + 1);
                return record;
            }
        }
    }

    // A command with a field, or an item of one, holding a number past what a double holds or a whole
    // number of 30 to 400 digits.
    std::string Overflowing() {
        static constexpr std::array<const char*, 6> kHuge{"1e400",   "-1e400",    "2e308",
                                                          "1.8e308", "123e99999", "-0.5e309"};
        static constexpr const char* kMark = "@@number@@";
        Json command = Command();
        std::vector<std::string> fields;
        for (const auto& [key, _] : command.items())
            if (key != "op") fields.push_back(key);
        std::string field = fields.empty() ? "n" : fields[Below(static_cast<uint32_t>(fields.size()))];
        command[field] = Below(3) == 0 ? Json::array({1, kMark}) : Json(kMark);
        std::string line = Line(command);
        std::string number = Below(3) == 0 ? std::string(30 + Below(370), '9') : Pick(kHuge);
        return line.replace(line.find(std::string("\"") + kMark + "\""), std::string(kMark).size() + 2,
                            number);
    }

    // A command cut short, or with bytes changed, dropped or doubled. Its numbers are small: a digit
    // dropped from a number that no op takes could make one that runs frames for hours.
    std::string Malformed() {
        tame_ = true;
        std::string line = Line(Command());
        tame_ = false;
        if (Below(2) == 0) return line.substr(0, 1 + Below(static_cast<uint32_t>(line.size() - 1)));
        for (uint32_t edits = 1 + Below(3); edits > 0; --edits) {
            size_t at = Below(static_cast<uint32_t>(line.size()));
            switch (Below(3)) {
                case 0:
                    line[at] = AnyByte();
                    break;
                case 1:
                    line.erase(at, 1);
                    break;
                default:
                    line.insert(at, 1, line[at]);
            }
            if (line.empty()) line = "{";
        }
        return line;
    }

    std::string Noise() {
        std::string line;
        for (uint32_t n = 1 + Below(60); n > 0; --n)
            line += AnyByte();
        return line;
    }

    // Any byte but the line's end: controls, NUL, brackets, quotes and bytes that are no UTF-8.
    char AnyByte() {
        char c = static_cast<char>(Below(256));
        return c == '\n' ? '{' : c;
    }

    // A value in set or call nested 5,000 to 100,000 deep, in arrays or objects, closed or left open.
    std::string Deep() {
        uint32_t depth = 5000 + Below(95001);
        bool arrays = Below(2) == 0;
        std::string open = arrays ? "[" : "{\"a\":";
        std::string head =
            Below(2) == 0
                ? R"({"op":"set","path":"/Counter#DemoCounter.message","value":)"
                : R"({"op":"call","path":"/Counter","component":"DemoCounter","method":"Add","args":)";
        std::string line = head;
        line.reserve(head.size() + depth * (open.size() + 1) + 2);
        for (uint32_t i = 0; i < depth; ++i)
            line += open;
        if (!arrays) line += "1";
        if (Below(4) > 0) line += std::string(depth, arrays ? ']' : '}') + "}";
        return line;
    }

    std::mt19937 random_;
    std::vector<UsageRow> ops_;
    bool tame_ = false;
};

TEST(HostileLines, TenThousandLinesGetOneAnswerEachAndTheSessionEndsCleanly) {
    test::ProgramRun help = test::RunProgram(VANTREK_SIM_PATH, {"--help"});
    std::vector<UsageRow> ops;
    for (UsageRow& row : test::UsageSection(help.standardOutput, "ops:"))
        if (row.words.front() != "quit") ops.push_back(std::move(row));
    ASSERT_GT(ops.size(), 20u) << help.standardOutput;

    HostileLines hostile(20261223, ops);
    std::vector<std::string> lines{R"({"op":"load","scene":"Demo"})"};
    while (lines.size() < 10000)
        lines.push_back(hostile.Next());
    test::SimRun run = test::RunSimulator(lines, {"--now", "2026-12-23T12:00:00"});

    std::string tail =
        run.standardError.substr(run.standardError.size() - std::min<size_t>(run.standardError.size(), 4000));
    ASSERT_EQ(run.exitStatus, 0) << tail;
    ASSERT_EQ(run.answers.size(), lines.size()) << tail;
    EXPECT_EQ(run.standardError.find("runtime error"), std::string::npos) << tail;
    // Each answer says whether it succeeded, and each failure says why.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Json& a = run.answers[i];
        bool answered = a.is_object() && a.contains("ok") && a["ok"].is_boolean();
        bool explained = answered && (a["ok"].get<bool>() || (a.contains("error") && a["error"].is_string() &&
                                                              !a["error"].get<std::string>().empty()));
        ASSERT_TRUE(explained) << "line " << i << " answered " << a.dump();
    }
}

}  // namespace
}  // namespace vantrek
