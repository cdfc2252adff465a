#pragma once

#include <filesystem>
#include <string>

namespace vantrek::test {

// A small program named `name` in `directory` that writes how many arguments it got and then each
// argument on its own line to "<program>.out" (renamed into place once whole).
std::filesystem::path WriteRecordingProgram(const std::filesystem::path& directory, const std::string& name);

// The text of `file` once it exists, waiting up to five seconds; empty when it never came.
std::string WaitForFile(const std::filesystem::path& file);

}  // namespace vantrek::test
