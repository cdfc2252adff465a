/*
 * Runs programs as child processes and gathers what they print and how they end. RunProgram starts
 * the child through StartProgram, waits for it, then reads back the two files its output went to.
 * Files take the output instead of pipes, so a child that prints a lot cannot block on a full pipe
 * while the parent sits in waitpid. RunSimulator builds on this with a script file as input and
 * JSON lines as output, while UsageSection only splits help text.
 */
#include "tests/support/SimProcess.h"

#include "tests/support/TempDirectory.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantrek::test {

namespace {
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    TempDirectory folder;
    const std::filesystem::path& dir = folder.path();
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    pid_t pid = StartProgram(std::move(command), dir / "out.txt", dir / "err.txt");
    int status = 0;
    waitpid(pid, &status, 0);

    ProgramRun run;
    // A child ended by a signal has no exit code and gives -1, which no normal exit (0 to 255) can
    // be mistaken for.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Both files are read before `folder` goes out of scope and deletes them.
    run.standardOutput = ReadAll(dir / "out.txt");
    run.standardError = ReadAll(dir / "err.txt");
    return run;
}

pid_t StartProgram(std::vector<std::string> command, const std::filesystem::path& output,
                   const std::filesystem::path& errors, bool dieWithParent) {
    pid_t pid = fork();
    if (pid == 0) {
        if (dieWithParent) prctl(PR_SET_PDEATHSIG, SIGINT);
        std::freopen(output.c_str(), "a", stdout);
        std::freopen(errors.c_str(), "a", stderr);
        ExecCommand(std::move(command));
    }
    return pid;
}

void ExecCommand(std::vector<std::string> command) {
    // execv takes a null-terminated array of mutable pointers. These point into the strings of
    // `command`, which must not change before the call.
    std::vector<char*> raw;
    for (std::string& a : command)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    // Reached only when execv fails. _exit skips the exit handlers and the unflushed stdio buffers
    // that fork copied from the parent, so neither takes effect a second time.
    _exit(127);
}

SimRun RunSimulator(const std::vector<std::string>& lines, const std::vector<std::string>& arguments) {
    TempDirectory folder;
    std::filesystem::path script = folder.path() / "script.jsonl";
    {
        // The inner scope closes the file, so all lines are flushed before the simulator opens it.
        std::ofstream out(script);
        for (const std::string& l : lines)
            out << l << "\n";
    }
    std::vector<std::string> all{"--script", script.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    ProgramRun program = RunProgram(VANTREK_SIM_PATH, all);

    SimRun run;
    run.exitStatus = program.exitStatus;
    run.standardError = std::move(program.standardError);
    std::istringstream out(program.standardOutput);
    std::string line;
    while (std::getline(out, line))
        run.answers.push_back(Json::parse(line));
    return run;
}

std::vector<UsageRow> UsageSection(const std::string& usage, const std::string& heading) {
    std::vector<UsageRow> rows;
    std::istringstream in(usage);
    std::string line;
    // Without the heading this reads to the end, and the result is empty.
    while (std::getline(in, line) && !line.starts_with(heading)) {
    }
    // Rows are indented by two spaces, and two or more spaces part the left column from the meaning.
    while (std::getline(in, line) && line.starts_with("  ")) {
        // The search starts after the indent. In "  --seed N  Random seed" the gap is at 10, the
        // left part is the 8 characters from 2, and the meaning starts at 12.
        size_t gap = line.find("  ", 2);
        std::istringstream left(line.substr(2, gap == std::string::npos ? std::string::npos : gap - 2));
        UsageRow row;
        for (std::string word; left >> word;)
            row.words.push_back(word);
        size_t meaning = gap == std::string::npos ? std::string::npos : line.find_first_not_of(' ', gap);
        if (meaning != std::string::npos) row.meaning = line.substr(meaning);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vantrek::test
