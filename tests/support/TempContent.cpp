#include "tests/support/TempContent.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace vantrek::test {

TempContent::TempContent(std::initializer_list<std::pair<const std::string, std::string>> files) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrek-content-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    for (const auto& [path, text] : files)
        Write(path, text);
}

TempContent::~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempContent::Write(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path file = root_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace vantrek::test
