#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/support/TempDirectory.h"

namespace vantrek::test {

// A content folder in a temporary directory, made of the given files (relative path -> text);
// removed when the object goes away.
class TempContent {
  public:
    explicit TempContent(std::initializer_list<std::pair<const std::string, std::string>> files);

    const std::filesystem::path& root() const { return folder_.path(); }
    void Write(const std::string& relativePath, const std::string& text) const;

  private:
    TempDirectory folder_;
};

}  // namespace vantrek::test
