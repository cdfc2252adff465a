#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"

namespace vantrek {

// Stands in for a game component that animation events call, and for a UI element whose
// reflected fields a state fades and sizes.
class CueLog : public Component {
    VANTREK_COMPONENT(CueLog)
    static void Reflect(ClassBuilder<CueLog>& t);

    float alpha = 0;
    Vector2 size{100, 50};
    std::vector<std::string> calls;

    void OnCue(const std::string& what) { calls.push_back(what); }
};

// A world on a content folder of its own that holds one animation file.
class AnimationTest : public ::testing::Test {
  protected:
    void UseAnimation(const std::string& json) {
        root_ = std::filesystem::temp_directory_path() /
                ("vantrek-animation-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "animation");
        std::ofstream(root_ / "animation" / "test.json") << json;
        content_ = std::make_unique<ContentLibrary>(root_);
        world.SetContent(content_.get());
    }
    void TearDown() override {
        world.SetContent(nullptr);
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }
    // Advances by `seconds` of real time in frames of 1/60 s.
    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            world.Frame(1.0 / 60);
    }

    World world;

  private:
    std::filesystem::path root_;
    std::unique_ptr<ContentLibrary> content_;
};

}  // namespace vantrek
