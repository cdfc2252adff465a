#include "tests/support/SimProcess.h"

#include "tests/support/TempDirectory.h"

#include <sys/wait.h>
#include <unistd.h>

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

SimRun RunSimulator(const std::vector<std::string>& lines, const std::vector<std::string>& arguments) {
    TempDirectory folder;
    const std::filesystem::path& dir = folder.path();
    {
        std::ofstream script(dir / "script.jsonl");
        for (const std::string& l : lines)
            script << l << "\n";
    }
    std::vector<std::string> argv{VANTREK_SIM_PATH, "--script", (dir / "script.jsonl").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    pid_t pid = fork();
    if (pid == 0) {
        std::freopen((dir / "out.txt").c_str(), "w", stdout);
        std::freopen((dir / "err.txt").c_str(), "w", stderr);
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);

    SimRun run;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.standardError = ReadAll(dir / "err.txt");
    std::istringstream out(ReadAll(dir / "out.txt"));
    std::string line;
    while (std::getline(out, line))
        run.answers.push_back(Json::parse(line));
    return run;
}

}  // namespace vantrek::test
