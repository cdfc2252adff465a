/*
 * Writes a play session as one JSON object per line and plays it back into a world. The first line
 * holds the start state; inputs, scene loads and handler calls follow, stamped with their frame,
 * and an end line gives the final frame. InputRecorder writes them as they happen, Recording::Read
 * parses and checks them, and InputReplay feeds them back by frame number. ApplyTo has to put the
 * start state into the world before the first replayed frame.
 */
#include "engine/services/InputRecording.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/LocalDateTime.h"
#include "engine/device/Screen.h"
#include "engine/services/SceneHandlers.h"
#include "engine/storage/PreferenceStore.h"

namespace vantrek {

namespace {

constexpr const char* kFormat = "vantrek input recording";
constexpr int kVersion = 1;

// Saved text may be scrambled bytes that are not UTF-8, so it travels as hexadecimal digits.
std::string ToHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, because a negative char shifted right would give a negative index.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// Reverses ToHex, high half first: "4a" gives 4 * 16 + 10 = 74. Capital digits, other characters
// and an odd length throw.
std::string FromHex(const std::string& hex) {
    auto digit = [&](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        throw std::invalid_argument("saved text is not hexadecimal: '" + hex + "'");
    };
    if (hex.size() % 2 != 0) throw std::invalid_argument("saved text has an odd number of digits");
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2)
        out += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
    return out;
}

const char* KindName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::down:
            return "down";
        case InputEvent::Kind::move:
            return "move";
        case InputEvent::Kind::up:
            return "up";
        case InputEvent::Kind::key:
            return "key";
        case InputEvent::Kind::text:
            return "text";
    }
    return "up";
}

// A line carries only what its kind needs, so an up has no position. EventOf must ask for the same
// members.
Json EventLine(int64_t frame, const InputEvent& e) {
    Json line = {{"frame", frame}, {"input", KindName(e.kind)}};
    if (e.kind == InputEvent::Kind::down || e.kind == InputEvent::Kind::move)
        line["at"] = {e.position.x, e.position.y};
    if (e.kind == InputEvent::Kind::key) line["code"] = e.code;
    if (e.kind == InputEvent::Kind::text) line["text"] = e.text;
    return line;
}

// Counterpart of EventLine. A missing member or an unknown kind throws, and Read adds the file and
// line to the message. An up keeps the default position, as none was recorded.
InputEvent EventOf(const Json& line) {
    const std::string kind = line.at("input").get<std::string>();
    InputEvent e;
    if (kind == "down" || kind == "move") {
        e.kind = kind == "down" ? InputEvent::Kind::down : InputEvent::Kind::move;
        const Json& at = line.at("at");
        e.position = {at.at(0).get<float>(), at.at(1).get<float>()};
    } else if (kind == "up") {
        e.kind = InputEvent::Kind::up;
    } else if (kind == "key") {
        e.kind = InputEvent::Kind::key;
        e.code = line.at("code").get<int>();
    } else if (kind == "text") {
        e.kind = InputEvent::Kind::text;
        e.text = line.at("text").get<std::string>();
    } else {
        throw std::invalid_argument("unknown input '" + kind + "'");
    }
    return e;
}

// The type of a saved value travels in its shape: an integer stays a JSON number, while a string
// becomes an object with a hex member. The saved string "5" is written as hex "35" and so cannot
// come back as the number 5.
Json StartLine(const RecordingStart& s) {
    Json saved = Json::object();
    for (const auto& [key, value] : s.saved) {
        if (const int* number = std::get_if<int>(&value))
            saved[key] = *number;
        else
            saved[key] = {{"hex", ToHex(std::get<std::string>(value))}};
    }
    return {{"format", kFormat},      {"version", kVersion},    {"seed", s.seed},
            {"start", s.start},       {"frameDt", s.frameDt},   {"screen", {s.screenWidth, s.screenHeight}},
            {"language", s.language}, {"deviceId", s.deviceId}, {"saved", saved}};
}

RecordingStart StartOf(const Json& line) {
    // The default lets an object without a format member fail with this message and not as a
    // missing member.
    if (line.value("format", "") != kFormat) throw std::invalid_argument("not a Vantrek input recording");
    if (line.value("version", 0) != kVersion)
        throw std::invalid_argument("recording version " + line.at("version").dump() + " is not " +
                                    std::to_string(kVersion));
    RecordingStart s;
    s.seed = line.at("seed").get<uint32_t>();
    s.start = line.at("start").get<std::string>();
    // Checked here because ApplyTo passes over a moment that does not parse, without a message.
    if (!LocalDateTime::Parse(s.start))
        throw std::invalid_argument("start is not a date and time: " + s.start);
    s.frameDt = line.at("frameDt").get<double>();
    // Negating the accepted range also refuses a NaN, for which both comparisons are false.
    if (!(s.frameDt > 0 && s.frameDt <= 1))
        throw std::invalid_argument("frameDt must be above 0 and at most 1");
    s.screenWidth = line.at("screen").at(0).get<int>();
    s.screenHeight = line.at("screen").at(1).get<int>();
    if (s.screenWidth < 1 || s.screenHeight < 1) throw std::invalid_argument("the screen has no size");
    s.language = line.at("language").get<std::string>();
    s.deviceId = line.at("deviceId").get<std::string>();
    for (const auto& [key, value] : line.at("saved").items()) {
        if (value.is_number_integer())
            s.saved[key] = value.get<int>();
        else
            s.saved[key] = FromHex(value.at("hex").get<std::string>());
    }
    return s;
}

// Moves the device clock on by each frame's real time, so dates depend on the frames alone.
class FrameClock : public EngineSystem {
  public:
    FrameClock(World& world, Device& device) : world_(world), device_(device) {}
    void OnFrameBegin() override {
        // Unscaled time moves the date on even in a slowed or paused game: 120 frames of 0.5
        // seconds add one minute.
        device_.clock().Advance(std::chrono::duration<double>(world_.clock().unscaledDeltaTime));
    }

  private:
    // Plain references: both objects must outlive this system.
    World& world_;
    Device& device_;
};

}  // namespace

// The seed and the frame length come from the caller; the rest is read from the running state.
// Without a Device the moment, language and identifier keep their defaults, and without a store no
// entries are taken. Call it before the first recorded frame, so that it holds what the inputs
// will act on.
RecordingStart RecordingStart::Of(World& world, uint32_t seed, double frameDt) {
    RecordingStart s;
    s.seed = seed;
    s.frameDt = frameDt;
    s.screenWidth = Screen::width();
    s.screenHeight = Screen::height();
    if (Device* device = world.GetSystem<Device>()) {
        s.start = device->clock().Now().ToString();
        s.language = device->systemLanguage();
        s.deviceId = device->uniqueIdentifier();
    }
    if (const PreferenceStore* store = world.GetSystem<PreferenceStore>()) s.saved = store->AllEntries();
    return s;
}

// Writes back what Of read, so the Device and the PreferenceStore must already be in the world; a
// missing one is skipped silently. frameDt is not applied here: whoever runs the frames has to use
// it.
void RecordingStart::ApplyTo(World& world) const {
    Random::InitState(seed);
    Screen::Set(screenWidth, screenHeight);
    if (Device* device = world.GetSystem<Device>()) {
        if (std::optional<LocalDateTime> moment = LocalDateTime::Parse(start)) device->clock().Set(*moment);
        device->SetSystemLanguageName(language);
        device->SetUniqueIdentifier(deviceId);
        // Added after the clock is set, so it counts on from the recorded moment. Each call hands
        // the world another FrameClock, so apply a start once per world.
        world.AddSystem(std::make_unique<FrameClock>(world, *device));
    }
    if (PreferenceStore* store = world.GetSystem<PreferenceStore>()) {
        // Only recorded keys are written. Entries the store already has under other names stay, so
        // an exact repeat needs a store without them.
        for (const auto& [key, value] : saved) {
            if (const int* number = std::get_if<int>(&value))
                store->SetInt(key, *number);
            else
                store->SetString(key, std::get<std::string>(value));
        }
    }
}

// The first line must be the start; a later one is told apart by its end, load or call member. A
// failure within a line is thrown again with its place in front, in the form file:3: reason.
Recording Recording::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("cannot read the recording " + file.string());
    Recording recording;
    std::string text;
    int number = 0;
    bool ended = false;
    while (std::getline(in, text)) {
        ++number;
        if (text.empty()) continue;
        try {
            const Json line = ParseJson(text, file.string());
            if (number == 1) {
                recording.start = StartOf(line);
            } else if (line.contains("end")) {
                recording.lastFrame = line.at("end").get<int64_t>();
                ended = true;
            } else if (line.contains("load")) {
                recording.steps.push_back({Step::What::load,
                                           line.at("frame").get<int64_t>(),
                                           line.at("load").get<std::string>(),
                                           {}});
            } else if (line.contains("call")) {
                recording.steps.push_back({Step::What::call,
                                           line.at("frame").get<int64_t>(),
                                           line.at("call").get<std::string>(),
                                           {}});
            } else {
                // Whatever has none of those members must be an input, and EventOf throws if it is
                // not.
                recording.steps.push_back(
                    {Step::What::input, line.at("frame").get<int64_t>(), {}, EventOf(line)});
            }
        } catch (const std::exception& e) {
            throw std::invalid_argument(file.string() + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    if (number == 0) throw std::invalid_argument(file.string() + " is empty");
    // Only the end line carries the last frame, which Finished compares with.
    if (!ended)
        throw std::invalid_argument(file.string() + " ends before its end line (the session stopped early)");
    return recording;
}

InputRecorder::InputRecorder(const std::filesystem::path& file, const RecordingStart& start) : out_(file) {
    if (!out_) throw std::invalid_argument("cannot write the recording " + file.string());
    out_ << StartLine(start).dump() << '\n';
    // Flushed at once, so the start is in the file even if the session breaks off.
    out_.flush();
}

InputRecorder::~InputRecorder() {
    // This marks the recording as complete, so the recorder has to be destroyed in the normal way:
    // Read refuses a file without the line. The number is that of the latest AfterFrame.
    out_ << Json{{"end", lastFrame_}}.dump() << '\n';
}

// The argument what becomes the member name by which Read knows the line. With frameCount at 41
// the line says 42, and BeforeFrame, which adds one as well, carries it out ahead of frame 42.
void InputRecorder::Between(const World& world, const char* what, const std::string& name) {
    // Done between frames: before the next one.
    out_ << Json{{"frame", world.clock().frameCount + 1}, {what, name}}.dump() << '\n';
    out_.flush();
}

void InputRecorder::SceneLoaded(const World& world, const std::string& scene) {
    Between(world, "load", scene);
}

void InputRecorder::HandlerCalled(const World& world, const std::string& method) {
    Between(world, "call", method);
}

// Call this after each frame, while the sampled inputs are still that frame's. They get its own
// number, without the one that Between adds, so loads and calls made ahead of a frame come before
// its inputs in the file.
void InputRecorder::AfterFrame(const World& world) {
    lastFrame_ = world.clock().frameCount;
    const std::vector<InputEvent>& events = Input::sampled();
    for (const InputEvent& e : events)
        out_ << EventLine(lastFrame_, e).dump() << '\n';
    // A frame without input writes nothing, so there is nothing to push out.
    if (!events.empty()) out_.flush();
}

InputReplay::InputReplay(Recording recording) : recording_(std::move(recording)) {}

// Call this before each frame. Due steps run in file order, so a load written ahead of an input
// also happens ahead of it.
void InputReplay::BeforeFrame(World& world) {
    const int64_t frame = world.clock().frameCount + 1;
    // A step whose frame has already passed is carried out late and does not hold up those behind
    // it: at frame 6, a step for frame 3 still runs.
    while (next_ < recording_.steps.size() && recording_.steps[next_].frame <= frame) {
        // The position moves on before the step runs, so a step that throws is not tried again by
        // the next call.
        const Recording::Step& step = recording_.steps[next_++];
        switch (step.what) {
            case Recording::Step::What::load:
                world.LoadSceneNow(step.name);
                break;
            case Recording::Step::What::call:
                CallSceneHandler(world, step.name);
                break;
            case Recording::Step::What::input:
                Input::Feed(step.event);
                break;
        }
    }
}

// Goes by frames, not by steps left, so quiet frames after the last input are played too. With an
// end of 300 it turns true once frameCount reaches 300.
bool InputReplay::Finished(const World& world) const {
    return world.clock().frameCount >= recording_.lastFrame;
}

}  // namespace vantrek
