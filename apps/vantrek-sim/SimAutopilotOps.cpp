// The autopilot: {"op":"autopilot","on":true} lets a bot play the scene's runs; without "on" the op
// only reports. The answer lists every finished run (distance, seconds, coins, power-ups, cause).
#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/core/World.h"
#include "game/demo/Autopilot.h"

namespace vantrek {

namespace {

Autopilot* FindAutopilot(World& world) {
    for (const auto& root : world.roots())
        if (auto* pilot = root->GetComponent<Autopilot>()) return pilot;
    return nullptr;
}

Json AutopilotOp(SimSession& s, const Json& c) {
    Autopilot* pilot = FindAutopilot(s.world());
    if (c.contains("on")) {
        const Json& on = c["on"];
        if (!on.is_boolean()) throw ContentError("\"on\" must be true or false");
        if (!pilot) pilot = s.world().CreateObject("Autopilot")->AddComponent<Autopilot>();
        pilot->on = on.get<bool>();
    }
    Json runs = Json::array();
    if (pilot)
        for (const AutopilotRun& run : pilot->runs)
            runs.push_back(run.ToJson());
    return {{"on", pilot && pilot->on}, {"runs", runs}};
}

}  // namespace

VANTREK_SIM_OP(
    "autopilot", AutopilotOp, "on (optional)",
    "with on true, a bot plays the scene's runs (false stops it); reports every finished run: distance, "
    "seconds, coins, power-ups and cause");

}  // namespace vantrek
