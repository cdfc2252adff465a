/*
 * Checks that GameData finds its folders in the build's own content, sounds and images, and that
 * VANTREK_DATA_DIR, once set, replaces every other place.
 */
#include "engine/device/GameData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

namespace fs = std::filesystem;

TEST(GameData, AProgramOfTheBuildTreeReadsTheBuildsOwnFolders) {
    EXPECT_EQ(GameData::Folder("content"), fs::path(VANTREK_CONTENT_DIR));
    EXPECT_TRUE(fs::exists(GameData::Folder("sounds") / "coin_1.wav"));
    EXPECT_TRUE(fs::exists(GameData::Folder("images") / "IconCoin.png"));
}

TEST(GameData, TheConfiguredDataDirectoryIsTheOnlyPlaceLookedAt) {
    test::TempDirectory data;
    // Only content is created, so asking for sounds has to fail.
    fs::create_directory(data.path() / "content");
    // Declared after the directory, so it is destroyed before the directory is.
    test::ScopedEnvironment configured("VANTREK_DATA_DIR", data.path().string());
    EXPECT_EQ(GameData::Folder("content"), data.path() / "content");
    // Candidates names the place even though no such folder exists there.
    EXPECT_EQ(GameData::Candidates("sounds"), std::vector<fs::path>{data.path() / "sounds"});
    try {
        GameData::Folder("sounds");
        ADD_FAILURE() << "a missing folder was found";
    } catch (const std::runtime_error& missing) {
        EXPECT_NE(std::string(missing.what())
                      .find("sounds folder is missing: looked in " + (data.path() / "sounds").string()),
                  std::string::npos)
            << missing.what();
    }
}

}  // namespace
}  // namespace vantrek
