/*
 * Turns a program's argument list into calls on its declared options, and writes the usage from
 * that same list. Parse matches each flag, takes its value where one is declared and hands it to
 * the option's apply function, which can use the static readers to check it. A reader's error
 * starts at "expects", and Parse puts the flag in front.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/compat/Compat.h"

namespace vantrek {

namespace {

constexpr const char* kHelp = "--help";

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

CommandLine::CommandLine(std::string synopsis, std::vector<Option> options)
    : synopsis_(std::move(synopsis)), options_(std::move(options)) {}

// Options take effect one by one in the order given, so those before a "--help" or a bad option
// have already been applied when this returns false or throws. A repeated option is applied again.
bool CommandLine::Parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == kHelp) return false;
        auto option =
            std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.flag == flag; });
        if (option == options_.end()) throw std::invalid_argument("unknown option " + Quoted(flag));
        std::string value;
        if (!option->valueName.empty()) {
            if (i + 1 >= argc)
                throw std::invalid_argument(flag + " needs a value (" + option->valueName + ")");
            // The next argument is taken whatever it looks like, so a negative number works, and a
            // "--help" here is the value rather than a request for the usage.
            value = argv[++i];
        }
        try {
            option->apply(value);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(flag + " " + e.what());
        }
    }
    return true;
}

std::string CommandLine::Usage() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Option& o : options_)
        rows.emplace_back(o.valueName.empty() ? o.flag : o.flag + " " + o.valueName, o.meaning);
    rows.emplace_back(kHelp, "prints this text and exits");
    return "usage: " + synopsis_ + "\n\noptions:\n" + Columns(rows);
}

std::string CommandLine::Columns(const std::vector<std::pair<std::string, std::string>>& rows) {
    size_t width = 0;
    for (const auto& [left, _] : rows)
        width = std::max(width, left.size());
    // With "--seed N" (8 characters) and "--help" (6), the width is 8, so they get 2 and 4 spaces
    // and both meanings start in the same column.
    std::string text;
    for (const auto& [left, right] : rows)
        text += "  " + left + std::string(width - left.size() + 2, ' ') + right + "\n";
    return text;
}

double CommandLine::Number(const std::string& text) {
    std::optional<double> value = ParseDouble(text);
    // ParseDouble accepts "inf" and "nan", so finiteness needs its own check.
    if (!value || !std::isfinite(*value))
        throw std::invalid_argument("expects a number, got " + Quoted(text));
    return *value;
}

int64_t CommandLine::Whole(const std::string& text, int64_t lowest, int64_t highest) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it can't use: "12x" reads as 12, and the end
    // check refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest)
        throw std::invalid_argument("expects a whole number from " + std::to_string(lowest) + " to " +
                                    std::to_string(highest) + ", got " + Quoted(text));
    return value;
}

std::pair<int, int> CommandLine::Size(const std::string& text, int lowest, int highest) {
    size_t x = text.find('x');
    try {
        if (x == std::string::npos) throw std::invalid_argument(text);
        // Splits at the first x: "480x800" gives 480 and 800, while "1x2x3" leaves "2x3", which
        // Whole refuses. Both casts are lossless because the bounds are ints.
        return {static_cast<int>(Whole(text.substr(0, x), lowest, highest)),
                static_cast<int>(Whole(text.substr(x + 1), lowest, highest))};
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("expects WxH (such as 480x800), each side from " +
                                    std::to_string(lowest) + " to " + std::to_string(highest) + ", got " +
                                    Quoted(text));
    }
}

}  // namespace vantrek
