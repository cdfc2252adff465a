/*
 * Turns the JSON files of the animation folder into clips and state machines that are looked up by
 * name. The constructor collects and sorts the files, and Load hands each clip and machine
 * description to a FileReader, which checks it while converting it and throws a ContentError at
 * the first fault. Every reader method passes along a "where" text that grows with the depth, so
 * the error names the exact place. Machines are read from the inside out: tweens, cues and
 * transitions make a state, states make a machine, and the targets of transitions are checked
 * last.
 */
#include "engine/animation/AnimationLibrary.h"

#include <algorithm>
#include <set>

#include "engine/core/ContentError.h"

namespace vantrek {

namespace {

// Reads one file, failing with the file and the place in it.
class FileReader {
  public:
    explicit FileReader(std::string origin) : origin_(std::move(origin)) {}

    // Never returns, so the code after a check can rely on what was checked.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ContentError(origin_ + ": " + where + ": " + what);
    }

    void RequireObject(const Json& object, const std::string& where) const {
        if (!object.is_object()) Fail(where, "expected an object");
    }

    // A misspelled key fails here instead of being ignored and silently replaced by its default.
    // The readers of clips, bones, tweens, cues, transitions, states and machines call this first,
    // which also ensures that their later key lookups work on an object.
    void CheckKeys(const Json& object, const std::set<std::string>& allowed, const std::string& where) const {
        RequireObject(object, where);
        for (const auto& [key, value] : object.items())
            if (!allowed.contains(key)) Fail(where, "unknown key '" + key + "'");
    }

    // The fallback stands in for a missing key only; a value of the wrong type is an error.
    float Number(const Json& object, const char* key, float fallback, const std::string& where) const {
        if (!object.contains(key)) return fallback;
        if (!object[key].is_number()) Fail(where, std::string("'") + key + "' must be a number");
        return object[key].get<float>();
    }

    // An optional key that is missing and one with an empty text give the same result, so callers
    // test for an empty string to see whether something was named.
    std::string Text(const Json& object, const char* key, const std::string& where,
                     bool required = false) const {
        if (!object.contains(key)) {
            if (required) Fail(where, std::string("'") + key + "' is missing");
            return "";
        }
        if (!object[key].is_string()) Fail(where, std::string("'") + key + "' must be a text");
        return object[key].get<std::string>();
    }

    // A number or a list of up to four numbers.
    std::vector<float> Floats(const Json& value, const std::string& where) const {
        // A single number becomes a list of one, so "to": 1 and "to": [1] mean the same. An empty
        // list is refused below, which lets callers take an empty result to mean that the key was
        // not given.
        if (value.is_number()) return {value.get<float>()};
        if (!value.is_array() || value.empty() || value.size() > 4)
            Fail(where, "expected a number or up to four");
        std::vector<float> out;
        for (const Json& v : value) {
            if (!v.is_number()) Fail(where, "expected numbers, got " + value.dump());
            out.push_back(v.get<float>());
        }
        return out;
    }

    Vector3 Vector(const Json& value, const std::string& where) const {
        std::vector<float> f = Floats(value, where);
        if (f.size() != 3) Fail(where, "expected three numbers, got " + value.dump());
        return {f[0], f[1], f[2]};
    }

    // Reads the keys of one bone part, with convert making the stored type from the three numbers.
    // Times and values are pushed in pairs and an empty list is refused, so the result has at
    // least one key and both lists have the same size, as Sample needs.
    template <class T, class Convert>
    Keyframes<T> Keys(const Json& list, const std::string& where, Convert convert) const {
        if (!list.is_array() || list.empty()) Fail(where, "expected a list of [time, value] keys");
        Keyframes<T> keys;
        for (const Json& key : list) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number())
                Fail(where, "bad key " + key.dump());
            float t = key[0].get<float>();
            // Sample searches the times by halving, which needs them in ascending order. Equal
            // times are allowed and make the value jump at that moment.
            if (!keys.times.empty() && t < keys.times.back()) Fail(where, "keys must be in time order");
            keys.times.push_back(t);
            keys.values.push_back(convert(Vector(key[1], where)));
        }
        return keys;
    }

    AnimationClip Clip(const std::string& name, const Json& desc) const {
        std::string where = "clip " + name;
        CheckKeys(desc, {"length", "bones"}, where);
        AnimationClip clip;
        clip.name = name;
        // The length is not worked out from the keys: without one it is 0, even if the bones have
        // keys later than that.
        clip.length = Number(desc, "length", 0, where);
        if (clip.length < 0) Fail(where, "a length cannot be negative");
        if (!desc.contains("bones")) return clip;
        RequireObject(desc["bones"], where + " bones");
        for (const auto& [path, bone] : desc["bones"].items()) {
            std::string at = where + " bone '" + path + "'";
            CheckKeys(bone, {"position", "rotation", "scale"}, at);
            BoneTrack track;
            track.path = path;
            auto same = [](Vector3 v) { return v; };
            if (bone.contains("position")) track.position = Keys<Vector3>(bone["position"], at, same);
            // Each key's Euler degrees become a quaternion here, so playback blends between
            // rotations and not between the three angles.
            if (bone.contains("rotation"))
                track.rotation =
                    Keys<Quaternion>(bone["rotation"], at, [](Vector3 e) { return Quaternion::Euler(e); });
            if (bone.contains("scale")) track.scale = Keys<Vector3>(bone["scale"], at, same);
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    Easing Ease(const std::string& name, const std::string& where) const {
        static const std::map<std::string, Easing> kEases{{"linear", Easing::linear},
                                                          {"easeIn", Easing::easeIn},
                                                          {"easeOut", Easing::easeOut},
                                                          {"easeInOut", Easing::easeInOut},
                                                          {"backOut", Easing::backOut}};
        // An empty name is what Text gives for a missing "ease", and it selects linear.
        auto it = kEases.find(name.empty() ? "linear" : name);
        if (it == kEases.end()) Fail(where, "unknown ease '" + name + "'");
        return it->second;
    }

    // A tween drives either a transform property or a reflected field. One that names neither
    // falls through to the last branch and fails as an unknown property.
    StateTween Tween(const Json& desc, const std::string& where) const {
        CheckKeys(desc, {"target", "property", "field", "from", "to", "start", "duration", "ease"}, where);
        StateTween tween;
        tween.target = Text(desc, "target", where);
        std::string property = Text(desc, "property", where);
        std::string field = Text(desc, "field", where);
        if (!field.empty()) {
            if (!property.empty()) Fail(where, "a tween has a property or a field, not both");
            tween.property = StateTween::Property::field;
            ParseField(field, tween, where);
        } else if (property == "position") {
            tween.property = StateTween::Property::position;
        } else if (property == "rotation") {
            tween.property = StateTween::Property::rotation;
        } else if (property == "scale") {
            tween.property = StateTween::Property::scale;
        } else {
            Fail(where, "unknown property '" + property + "'");
        }
        if (!desc.contains("to")) Fail(where, "'to' is missing");
        tween.to = Floats(desc["to"], where);
        // Without "from" the list stays empty, and the size check below passes over it.
        if (desc.contains("from")) tween.from = Floats(desc["from"], where);
        bool transform = tween.property != StateTween::Property::field;
        // A transform property takes exactly three numbers. The type of a field is not known here,
        // so its "to" may have one to four numbers and only has to agree in size with "from".
        if ((transform && tween.to.size() != 3) ||
            (!tween.from.empty() && tween.from.size() != tween.to.size()))
            Fail(where, "'from' and 'to' must have the value's size");
        tween.start = Number(desc, "start", 0, where);
        tween.duration = Number(desc, "duration", 0, where);
        if (tween.start < 0 || tween.duration < 0) Fail(where, "times cannot be negative");
        tween.easing = Ease(Text(desc, "ease", where), where);
        return tween;
    }

    // Splits the text at its dots: "Image.color.a" gives the component "Image", the field "color"
    // and the parts ["a"], while "Image.color" leaves the parts empty. A leading, trailing or
    // doubled dot makes an empty name and fails.
    void ParseField(const std::string& field, StateTween& tween, const std::string& where) const {
        std::vector<std::string> names;
        size_t begin = 0;
        while (true) {
            size_t dot = field.find('.', begin);
            names.push_back(field.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin));
            if (names.back().empty()) Fail(where, "bad field '" + field + "'");
            if (dot == std::string::npos) break;
            begin = dot + 1;
        }
        if (names.size() < 2) Fail(where, "a field is written Component.field, got '" + field + "'");
        tween.component = names[0];
        tween.field = names[1];
        tween.parts.assign(names.begin() + 2, names.end());
    }

    // Activations and events share the StateCue type so that a state can keep them in one
    // timeline. This one fills target and active and leaves method empty, while Event fills method
    // and args.
    StateCue Activation(const Json& desc, const std::string& where) const {
        CheckKeys(desc, {"time", "target", "active"}, where);
        StateCue cue;
        cue.time = Number(desc, "time", 0, where);
        cue.target = Text(desc, "target", where);
        // There is no default for "active": leaving it out is an error, as is a number or a text
        // in its place.
        if (!desc.contains("active") || !desc["active"].is_boolean())
            Fail(where, "'active' must be true or false");
        cue.active = desc["active"].get<bool>();
        return cue;
    }

    StateCue Event(const Json& desc, const std::string& where) const {
        CheckKeys(desc, {"time", "method", "args"}, where);
        StateCue cue;
        cue.time = Number(desc, "time", 0, where);
        cue.method = Text(desc, "method", where, true);
        if (desc.contains("args")) {
            if (!desc["args"].is_array()) Fail(where, "'args' must be a list");
            cue.args.assign(desc["args"].begin(), desc["args"].end());
        }
        return cue;
    }

    StateTransition Transition(const Json& desc, const std::string& where) const {
        CheckKeys(desc, {"trigger", "to", "exitTime"}, where);
        StateTransition t;
        t.trigger = Text(desc, "trigger", where);
        t.to = Text(desc, "to", where, true);
        // The -1 marks an exit time that was not given. State replaces it once the length of the
        // state is known, which is not yet the case here.
        t.exitTime = Number(desc, "exitTime", -1, where);
        // A transition waits either for a trigger or for a time. The key itself is tested, not the
        // number, so even an "exitTime" of -1 beside a trigger is refused.
        if (!t.trigger.empty() && desc.contains("exitTime"))
            Fail(where, "a trigger's transition has no exit time");
        return t;
    }

    // Reads an optional list by calling read on each entry; a missing key gives an empty list. The
    // index is added to the place, so an error in the second tween reads like "machine Dialog
    // state Open tweens[1]".
    template <class T, class Read>
    std::vector<T> List(const Json& object, const char* key, const std::string& where, Read read) const {
        std::vector<T> out;
        if (!object.contains(key)) return out;
        if (!object[key].is_array()) Fail(where, std::string("'") + key + "' must be a list");
        for (size_t i = 0; i < object[key].size(); ++i)
            out.push_back(read(object[key][i], where + " " + key + "[" + std::to_string(i) + "]"));
        return out;
    }

    // The order of the steps matters: the default length needs the tweens and cues, and the
    // default exit times need the length.
    MachineState State(const std::string& name, const Json& desc, const std::string& machine) const {
        std::string where = "machine " + machine + " state " + name;
        CheckKeys(desc, {"length", "tweens", "activate", "events", "transitions"}, where);
        MachineState state;
        state.name = name;
        state.tweens = List<StateTween>(desc, "tweens", where,
                                        [this](const Json& j, const std::string& w) { return Tween(j, w); });
        state.cues = List<StateCue>(desc, "activate", where,
                                    [this](const Json& j, const std::string& w) { return Activation(j, w); });
        for (StateCue& cue : List<StateCue>(
                 desc, "events", where, [this](const Json&j, const std::string&w) { return Event(j, w); }))
            state.cues.push_back(std::move(cue));
        // Puts activations and events into one time order. The sort is stable and activations were
        // added first, so at equal times they come before events, and entries of the same kind
        // keep the order of the file.
        std::stable_sort(state.cues.begin(), state.cues.end(),
                         [](const StateCue& a, const StateCue& b) { return a.time < b.time; });
        state.transitions =
            List<StateTransition>(desc, "transitions", where,
                                  [this](const Json& j, const std::string& w) { return Transition(j, w); });
        // The default length is the moment the last tween or cue is done. A tween that starts at
        // 0.1 and lasts 0.25 and a cue at 0.3 give 0.35; a state with neither gives 0. A "length"
        // in the file replaces this, even when it is shorter.
        float end = 0;
        for (const StateTween& t : state.tweens)
            end = std::max(end, t.start + t.duration);
        for (const StateCue& c : state.cues)
            end = std::max(end, c.time);
        state.length = Number(desc, "length", end, where);
        // A transition with neither trigger nor exit time leaves at the end of the state, so with
        // a length of 0.35 its exit time becomes 0.35. Those with a trigger keep -1.
        for (StateTransition& t : state.transitions)
            if (t.trigger.empty() && t.exitTime < 0) t.exitTime = state.length;
        return state;
    }

    AnimationMachine Machine(const std::string& name, const Json& desc) const {
        std::string where = "machine " + name;
        CheckKeys(desc, {"updateMode", "entry", "anyState", "states"}, where);
        AnimationMachine machine;
        machine.name = name;
        std::string mode = Text(desc, "updateMode", where);
        if (!mode.empty() && mode != "normal" && mode != "unscaledTime")
            Fail(where, "updateMode is \"normal\" or \"unscaledTime\"");
        // A missing mode is an empty text here and so counts as game time.
        machine.realTime = mode == "unscaledTime";
        machine.entry = Text(desc, "entry", where, true);
        if (!desc.contains("states")) Fail(where, "'states' is missing");
        RequireObject(desc["states"], where + " states");
        for (const auto& [stateName, state] : desc["states"].items())
            machine.states.emplace(stateName, State(stateName, state, name));
        machine.fromAnyState =
            List<StateTransition>(desc, "anyState", where,
                                  [this](const Json& j, const std::string& w) { return Transition(j, w); });
        // A transition may name a state that is read after its own, so targets can only be checked
        // once all states and the anyState list are in place.
        CheckTargets(machine);
        return machine;
    }

    // Ensures that the entry and every transition name a state of this machine, so a wrong name
    // shows up at loading and not when the transition is taken.
    void CheckTargets(const AnimationMachine& machine) const {
        std::string where = "machine " + machine.name;
        if (!machine.FindState(machine.entry)) Fail(where, "no entry state '" + machine.entry + "'");
        auto check = [&](const StateTransition& t) {
            if (!machine.FindState(t.to)) Fail(where, "a transition goes to no state '" + t.to + "'");
        };
        std::for_each(machine.fromAnyState.begin(), machine.fromAnyState.end(), check);
        for (const auto& [stateName, state] : machine.states)
            std::for_each(state.transitions.begin(), state.transitions.end(), check);
    }

  private:
    std::string origin_;
};

}  // namespace

AnimationLibrary::AnimationLibrary(const std::filesystem::path& contentRoot) {
    std::filesystem::path folder = contentRoot / "animation";
    std::error_code ec;
    // The error code form does not throw, so a missing folder leaves the library empty instead of
    // failing.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // The order in which a directory is walked is unspecified. Sorting makes the loading order
    // repeatable, so of two files that use the same name it is always the later path that is
    // reported.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        Load(ReadJsonFile(file), file.string());
}

// Can be called repeatedly, and names must be unique over all calls; a clip and a machine may
// share a name because they are kept in separate maps. When it throws, the entries read before the
// fault stay in the library.
void AnimationLibrary::Load(const Json& file, const std::string& origin) {
    FileReader reader(origin);
    reader.CheckKeys(file, {"clips", "machines"}, "top level");
    if (file.contains("clips")) {
        reader.RequireObject(file["clips"], "clips");
        for (const auto& [name, desc] : file["clips"].items()) {
            if (clips_.contains(name)) reader.Fail("clip " + name, "the name is used twice");
            clips_.emplace(name, reader.Clip(name, desc));
        }
    }
    if (file.contains("machines")) {
        reader.RequireObject(file["machines"], "machines");
        for (const auto& [name, desc] : file["machines"].items()) {
            if (machines_.contains(name)) reader.Fail("machine " + name, "the name is used twice");
            machines_.emplace(name, reader.Machine(name, desc));
        }
    }
}

// The pointer goes into the map, whose entries do not move when more files are loaded, so it can
// be kept as long as the library lives. The same holds for FindMachine.
const AnimationClip* AnimationLibrary::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

const AnimationMachine* AnimationLibrary::FindMachine(const std::string& name) const {
    auto it = machines_.find(name);
    return it == machines_.end() ? nullptr : &it->second;
}

}  // namespace vantrek
