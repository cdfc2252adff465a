#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDirectory.h"

namespace vantrek::test {

// A PostgreSQL server of the test's own: a fresh cluster in a temporary folder, listening on 127.0.0.1
// at a free port, started on first use and stopped by its process id when the test program ends (or
// dies: it is told to stop with its parent). Run as the "postgres" account when the tests run as root,
// since PostgreSQL refuses to run as root.
class TestPostgres {
  public:
    static TestPostgres& Shared();
    ~TestPostgres();

    // A new, empty database on it, as a postgresql:// address.
    std::string NewDatabase();

  private:
    TestPostgres();
    void Start();

    TempDirectory folder_;
    std::filesystem::path bin_;
    pid_t pid_ = -1;
    int port_ = 0;
    int databases_ = 0;
};

}  // namespace vantrek::test
