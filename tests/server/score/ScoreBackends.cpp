/*
 * Names the databases the score tests run on, uses those names as test suffixes, and turns each
 * into an address that no other test shares.
 */
#include "tests/server/score/ScoreBackends.h"

#include "tests/server/score/TestPostgres.h"

namespace vantrek::test {

std::vector<std::string> ScoreBackends() {
    return {"sqlite", "postgresql"};
}

std::string BackendName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

std::string FreshScoreDatabase(const std::string& backend, const std::filesystem::path& folder) {
    if (backend == "postgresql") return TestPostgres::Shared().NewDatabase();
    return (folder / "scores.sqlite").string();
}

}  // namespace vantrek::test
