/*
 * Writes files below a temporary root, making parent directories first because an ofstream does
 * not create them. Writing to the same path again replaces the text.
 */
#include "tests/support/TempContent.h"

#include <fstream>

namespace vantrek::test {

TempContent::TempContent(std::initializer_list<std::pair<const std::string, std::string>> files) {
    for (const auto& [path, text] : files)
        Write(path, text);
}

void TempContent::Write(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path file = root() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace vantrek::test
