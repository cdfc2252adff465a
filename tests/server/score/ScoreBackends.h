#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vantrek::test {

// The databases the score server's tests run against: SQLite always, PostgreSQL when a server for the
// tests can be had on this machine.
std::vector<std::string> ScoreBackends();
// The test name suffix of a backend.
std::string BackendName(const testing::TestParamInfo<std::string>& info);

// A fresh, empty database of that backend for one test, as an address for --db.
std::string FreshScoreDatabase(const std::string& backend, const std::filesystem::path& folder);

}  // namespace vantrek::test
