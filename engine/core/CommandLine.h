#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantrek {

// A program's options, each declared once with its meaning: the same list reads the command line and
// writes the usage, so the two never drift apart. "--help" is always understood.
class CommandLine {
  public:
    struct Option {
        std::string flag;       // "--seed"
        std::string valueName;  // "N"; empty for a switch that takes no value
        std::string meaning;
        // Takes the option's value ("" for a switch); throws std::invalid_argument saying what it expects.
        std::function<void(const std::string& value)> apply;
    };

    CommandLine(std::string synopsis, std::vector<Option> options);

    // Applies every option given. False when "--help" asks for the usage instead of a run; throws
    // std::invalid_argument naming the option for an unknown option, a missing or a bad value.
    bool Parse(int argc, char** argv) const;
    std::string Usage() const;
    // Rows of a usage text: each indented, the meanings lined up in a second column.
    static std::string Columns(const std::vector<std::pair<std::string, std::string>>& rows);

    // Readers of option values; their messages complete the option's name ("--seed expects ...").
    static double Number(const std::string& text);  // finite
    static int64_t Whole(const std::string& text, int64_t lowest, int64_t highest);
    // "WxH", each side from `lowest` to `highest`.
    static std::pair<int, int> Size(const std::string& text, int lowest, int highest);

  private:
    std::string synopsis_;
    std::vector<Option> options_;
};

}  // namespace vantrek
