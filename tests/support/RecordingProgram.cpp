/*
 * Creates an executable shell script that records its arguments, and polls for a file such as its
 * output. Because the script renames its finished output into place, a waiting reader does not see
 * half of it.
 */
#include "tests/support/RecordingProgram.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace vantrek::test {

std::filesystem::path WriteRecordingProgram(const std::filesystem::path& directory, const std::string& name) {
    std::filesystem::path script = directory / name;
    std::ofstream(script)
        << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.out.tmp\"\n"
           "mv \"$0.out.tmp\" \"$0.out\"\n";
    // The stream above is a temporary, closed by now, so the script is complete before it can be
    // run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

std::string WaitForFile(const std::filesystem::path& file) {
    using namespace std::chrono_literals;
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(10ms);
    // If the file never came, the stream fails to open and the result is empty.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vantrek::test
