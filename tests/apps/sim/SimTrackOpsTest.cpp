/*
 * Loads the track scene, lets it run for two seconds, and checks two ways of reaching objects
 * without knowing their path: `which` lists the objects that carry a component, and `get` can
 * start from a state field that refers to an object.
 */
#include <gtest/gtest.h>

#include "tests/support/SimProcess.h"

namespace vantrek {
namespace {

using test::RunSimulator;

TEST(SimulatorTrackOps, FindsObjectsByComponentAndFollowsStateReferences) {
    auto run = RunSimulator({
        R"({"op":"load","scene":"TrackRide"})",
        R"({"op":"run","seconds":2})",
        R"({"op":"which","component":"TerrainController"})",
        R"({"op":"get","path":"Modules.poolTerrains#CreatePoolTerrains.runTime"})",
        R"({"op":"which","component":"Nothing"})",
        R"({"op":"get","path":"Modules.facebookController#CreatePoolTerrains.runTime"})",
        R"({"op":"quit"})",
    });
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_EQ(run.answers.size(), 7u);
    EXPECT_EQ(run.answers[2]["value"], Json::array({"/MainCamera"}));
    // The part before "#" is a field of Modules here, not an object path; its reference leads to
    // the object whose CreatePoolTerrains is read.
    EXPECT_EQ(run.answers[3]["value"], 26);
    EXPECT_FALSE(run.answers[4]["ok"].get<bool>());
    EXPECT_NE(run.answers[4]["error"].get<std::string>().find("no component class named 'Nothing'"),
              std::string::npos);
    // The component named after "#" is the same as in the read that succeeded, so the refusal
    // comes from the field before it.
    EXPECT_FALSE(run.answers[5]["ok"].get<bool>());
    EXPECT_NE(run.answers[5]["error"].get<std::string>().find("is not a reference to an object"),
              std::string::npos);
}

}  // namespace
}  // namespace vantrek
