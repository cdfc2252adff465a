#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace vantrek::test {

// A content folder in a temporary directory, made of the given files (relative path -> text);
// removed when the object goes away.
class TempContent {
  public:
    explicit TempContent(std::initializer_list<std::pair<const std::string, std::string>> files);
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& relativePath, const std::string& text) const;

  private:
    std::filesystem::path root_;
};

}  // namespace vantrek::test
