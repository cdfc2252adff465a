#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationMachine.h"

namespace vantrek {

// The clips and state machines under content/animation/ (every *.json, any depth). A file holds
// either or both of:
//
//   "clips": { "HeroRun": {
//       "length": 0.8,
//       "bones": { "Body/LegL": {                       // path below the player's object, "" = itself
//           "position": [[0, [0, 0, 0]], [0.4, [0, 0.2, 0]]],   // [time, value] keys
//           "rotation": [[0, [0, 0, 0]], [0.4, [30, 0, 0]]],    // Euler degrees
//           "scale":    [[0, [1, 1, 1]]] } } } }
//
//   "machines": { "Dialog": {
//       "updateMode": "normal" | "unscaledTime",        // game time (default) or real time
//       "entry": "Idle",                                // the state it starts in when enabled
//       "anyState": [ {"trigger": "TriReset", "to": "Idle"} ],
//       "states": { "Open": {
//           "length": 0.25,                             // default: when the last tween or cue is done
//           "tweens": [ {"target": "", "property": "scale", "from": [0, 0, 0], "to": [1, 1, 1],
//                        "start": 0, "duration": 0.25, "ease": "backOut"},
//                       {"target": "Panel", "field": "Image.color.a", "to": 1, "duration": 0.2} ],
//           "activate": [ {"time": 0.25, "target": "Close", "active": true} ],
//           "events": [ {"time": 0.25, "method": "OnOpened", "args": []} ],
//           "transitions": [ {"trigger": "TriClose", "to": "Close"},
//                            {"to": "Shown", "exitTime": 0.25} ] } } } }
//
// "property" is "position", "rotation" (Euler degrees) or "scale" of the target's transform; a
// "field" names "Component.field" with optional parts (".x", ".a", ".0") of a reflected field.
// Eases: "linear" (default), "easeIn", "easeOut", "easeInOut", "backOut". Names are unique across
// all files. Anything unknown is a ContentError naming the file and the place.
class AnimationLibrary {
  public:
    AnimationLibrary() = default;
    // Reads <contentRoot>/animation; a content folder without one has no clips and no machines.
    explicit AnimationLibrary(const std::filesystem::path& contentRoot);

    // Adds the clips and machines of one file's JSON; `origin` names it in errors.
    void Load(const Json& file, const std::string& origin);

    const AnimationClip* FindClip(const std::string& name) const;
    const AnimationMachine* FindMachine(const std::string& name) const;

  private:
    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, AnimationMachine> machines_;
};

}  // namespace vantrek
