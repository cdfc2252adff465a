#pragma once

#include <filesystem>
#include <string>

namespace vantrek::test {

// A fresh directory under the system's temporary directory, removed with everything in it at the end.
class TempDirectory {
  public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The bytes of a file, empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

}  // namespace vantrek::test
