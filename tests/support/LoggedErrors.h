#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vantrek::test {

// Every test fails when it logs an error it did not announce, so that a misspelt method name or a
// broken file shows up in the suite. A test that provokes an error on purpose says so first:
//
//     ExpectLoggedError expected("has no method NoSuchMethod");
//
// While the object lives, error lines that contain the text are accepted; when it goes, the test
// fails unless at least one came.
class ExpectLoggedError {
  public:
    explicit ExpectLoggedError(std::string fragment);
    ~ExpectLoggedError();
    ExpectLoggedError(const ExpectLoggedError&) = delete;
    ExpectLoggedError& operator=(const ExpectLoggedError&) = delete;

    // Error lines accepted so far.
    int count() const;

  private:
    std::string fragment_;
};

// Watches the log during each test and reports the error lines nobody expected; installed by the
// tests' main.
class LoggedErrorListener : public testing::EmptyTestEventListener {
  public:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;
};

}  // namespace vantrek::test
