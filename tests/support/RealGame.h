#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {

// The whole game as the window runs it, in the test's own process: the real content from its loading
// screen to the main scene's menu, with every engine service, a first launch on saved data of its own.
class RealGame : public testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    RealGame();
    ~RealGame() override;

    // Calls a method by name on the component of the object at `path`; fails the test if either is missing.
    void Call(const std::string& path, const std::string& component, const std::string& method,
              const std::vector<Json>& args = {});
    void Run(double seconds);
    bool Shown(const std::string& path) const;

    TempDirectory data;
    ContentLibrary content{VANTREK_CONTENT_DIR};
    World world;
};

}  // namespace vantrek::test
