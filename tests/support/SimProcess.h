#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace vantrek::test {

// What a program run from a test wrote and how it ended.
struct ProgramRun {
    int exitStatus = -1;
    std::string standardOutput;
    std::string standardError;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// In a forked child: replaces it with `command` (the program first); exits with 127 when it cannot.
[[noreturn]] void ExecCommand(std::vector<std::string> command);

// Starts `command` (the program first) with its standard output and error appended to the files given and
// returns its process id; the caller stops and waits for it. With `dieWithParent` it gets SIGINT when the
// test program ends, however that happens.
pid_t StartProgram(std::vector<std::string> command, const std::filesystem::path& output,
                   const std::filesystem::path& errors, bool dieWithParent = false);

// Runs the real simulator binary on a list of command lines and returns one answer per line
// of its standard output, plus its exit status.
struct SimRun {
    std::vector<Json> answers;
    int exitStatus = -1;
    std::string standardError;
};

SimRun RunSimulator(const std::vector<std::string>& lines, const std::vector<std::string>& arguments = {});

// The rows of a usage text's section ("options:", "ops:"): what is written on the left, split into words,
// and its meaning on the right.
struct UsageRow {
    std::vector<std::string> words;  // "--seed", "N" or "until", "path", "equals", "timeout"
    std::string meaning;
};

std::vector<UsageRow> UsageSection(const std::string& usage, const std::string& heading);

}  // namespace vantrek::test
