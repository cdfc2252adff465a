/*
 * Checks the command line parser through a small set of options whose handlers write into a
 * Parsed. Parse builds an argv as main would receive it and runs the options on it, and the tests
 * then look at the fields, the text of the exception or the usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CommandLine.h"

namespace vantrek {
namespace {

// A small program's options: a switch, a whole number, a finite number, a size and a repeated text.
struct Parsed {
    bool loud = false;
    int64_t seed = 0;
    double dt = 0;
    std::pair<int, int> size{0, 0};
    std::vector<std::string> sets;
};

// The handlers hold a reference to p, so p must outlive the returned CommandLine. The parser hands
// each handler the raw text, and Whole, Number and Size convert it and enforce the ranges.
CommandLine OptionsOf(Parsed& p) {
    using Option = CommandLine::Option;
    return CommandLine(
        "tool [OPTION]...",
        {
            Option{"--loud", "", "makes noise", [&p](const std::string&) { p.loud = true; }},
            Option{"--seed", "N", "seeds",
                   [&p](const std::string& v) { p.seed = CommandLine::Whole(v, 0, 10); }},
            Option{"--dt", "S", "steps", [&p](const std::string& v) { p.dt = CommandLine::Number(v); }},
            Option{"--size", "WxH", "sizes",
                   [&p](const std::string& v) { p.size = CommandLine::Size(v, 64, 8192); }},
            Option{"--set", "NAME=VALUE", "sets", [&p](const std::string& v) { p.sets.push_back(v); }},
        });
}

// Runs the options on the arguments after a program name; false when --help was asked for.
bool Parse(Parsed& p, std::vector<std::string> arguments) {
    // Must come before the pointers are taken, since inserting moves the strings. The pointers
    // stay valid until the return because arguments is this function's own copy.
    arguments.insert(arguments.begin(), "tool");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    return OptionsOf(p).Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, AppliesEachOptionGivenAndStopsAtHelp) {
    Parsed p;
    ASSERT_TRUE(Parse(
        p, {"--seed", "7", "--loud", "--set", "a=1", "--dt", "0.02", "--size", "480x800", "--set", "b=2"}));
    EXPECT_TRUE(p.loud);
    EXPECT_EQ(p.seed, 7);
    EXPECT_DOUBLE_EQ(p.dt, 0.02);
    EXPECT_EQ(p.size, std::make_pair(480, 800));
    EXPECT_EQ(p.sets, (std::vector<std::string>{"a=1", "b=2"}));

    // Options take effect in order as they are read: the seed before --help is applied, the switch
    // after it is not.
    Parsed helped;
    EXPECT_FALSE(Parse(helped, {"--seed", "3", "--help", "--loud"}));
    EXPECT_EQ(helped.seed, 3);
    EXPECT_FALSE(helped.loud);
}

TEST(CommandLine, RefusesWhatItCannotUseNamingTheOption) {
    // Each message is searched for as a part of the whole text. The values probe the edges: 11 is
    // one above the seed's limit and 8193 one above the side's, the long digit strings overflow,
    // and "0.1s" starts with a valid number but has text left over.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"--seed"}, "--seed needs a value (N)"},
        {{"--seed", "x"}, "--seed expects a whole number from 0 to 10, got 'x'"},
        {{"--seed", "11"}, "--seed expects a whole number from 0 to 10, got '11'"},
        {{"--seed", "3.5"}, "--seed expects a whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed expects a whole number"},
        {{"--dt", "nan"}, "--dt expects a number, got 'nan'"},
        {{"--dt", "1e999"}, "--dt expects a number, got '1e999'"},
        {{"--dt", "0.1s"}, "--dt expects a number"},
        {{"--size", "wide"}, "--size expects WxH (such as 480x800), each side from 64 to 8192, got 'wide'"},
        {{"--size", "480x"}, "--size expects WxH"},
        {{"--size", "480x8193"}, "--size expects WxH"},
        {{"--size", "480x99999999999999999999"}, "--size expects WxH"},
    };
    for (const auto& [arguments, message] : cases) {
        Parsed p;
        try {
            Parse(p, arguments);
            ADD_FAILURE() << arguments.front() << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, UsageListsEveryOptionWithItsMeaningInOneColumn) {
    Parsed p;
    // The longest entry, "--set NAME=VALUE", sets the column: its 16 characters plus two spaces.
    // --help is listed although OptionsOf does not define it.
    EXPECT_EQ(OptionsOf(p).Usage(),
              "usage: tool [OPTION]...\n"
              "\n"
              "options:\n"
              "  --loud            makes noise\n"
              "  --seed N          seeds\n"
              "  --dt S            steps\n"
              "  --size WxH        sizes\n"
              "  --set NAME=VALUE  sets\n"
              "  --help            prints this text and exits\n");
}

}  // namespace
}  // namespace vantrek
