#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/device/Input.h"
#include "engine/storage/PreferenceValue.h"

namespace vantrek {

class World;

// Everything besides the input that decides how a session plays: with the same start, the same
// content and the same input on the same frames, the game plays the same run to the same score.
struct RecordingStart {
    uint32_t seed = 1;
    std::string start;  // the device clock at the first frame, YYYY-MM-DDTHH:MM:SS
    double frameDt = 1.0 / 60;
    int screenWidth = 480, screenHeight = 800;
    std::string language;  // the device's language, a name of the country table
    std::string deviceId;
    std::map<std::string, PreferenceValue> saved;  // the saved data before the first frame

    // What the world holds now, for a recording that starts before its first frame: the device, the
    // preference store and the screen of `world`.
    static RecordingStart Of(World& world, uint32_t seed, double frameDt);
    // Seeds the random generator, sets the device's clock, language and identifier, the screen, and
    // writes the saved data into the world's preference store. The device clock then moves with the
    // frames (one frame's time each), so the recorded run and its replay read the same dates.
    void ApplyTo(World& world) const;
};

// A recorded session: its start, the scenes the program loaded, the scene handlers it called (the
// desktop's pause key, the window losing the focus) and every input event, by frame.
struct Recording {
    struct Step {
        enum class What { input, load, call } what = What::input;
        int64_t frame = 0;  // the frame that samples the event; a load or a call happens before it
        std::string name;   // the scene loaded or the handler called
        InputEvent event;
    };
    RecordingStart start;
    std::vector<Step> steps;
    int64_t lastFrame = 0;

    // Reads a file written by InputRecorder; a file that is not one, or is cut short before its end
    // line, is refused with the reason and the line (std::invalid_argument).
    static Recording Read(const std::filesystem::path& file);
};

// Writes a session as it plays, one JSON object a line: the start first, then every input event
// with its frame, and the last frame when it ends. Each frame's lines reach the file at its end, so
// a session that stops unexpectedly leaves everything up to its last frame (without the end line).
class InputRecorder {
  public:
    // Refuses a file it cannot write (std::invalid_argument).
    InputRecorder(const std::filesystem::path& file, const RecordingStart& start);
    // Writes the end line.
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The program loads a scene before the world's next frame (the game's own scene changes
    // replay by themselves).
    void SceneLoaded(const World& world, const std::string& scene);
    // The program called a scene handler (CallSceneHandler) before the world's next frame.
    void HandlerCalled(const World& world, const std::string& method);
    // After each frame: the events it sampled.
    void AfterFrame(const World& world);

  private:
    void Between(const World& world, const char* what, const std::string& name);

    std::ofstream out_;
    int64_t lastFrame_ = 0;
};

// Plays a recording back: before each frame the program asks it to load what the recorded program
// loaded there and to feed that frame's events. The program feeds nothing of its own meanwhile.
class InputReplay {
  public:
    explicit InputReplay(Recording recording);

    const RecordingStart& start() const { return recording_.start; }
    void BeforeFrame(World& world);
    // Every recorded frame has been played.
    bool Finished(const World& world) const;
    int64_t lastFrame() const { return recording_.lastFrame; }

  private:
    Recording recording_;
    size_t next_ = 0;
};

}  // namespace vantrek
