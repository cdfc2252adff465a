#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/SimProcess.h"

namespace vantrek::test {

// A simulator script with named lines: the answer to a line is looked up by its name, so a test reads
// as the steps it takes and a step added in between does not shift the others. Running it expects an
// answer to every line, every answer ok and no error in the log.
class SimScript {
  public:
    SimScript& Do(const std::string& line);
    SimScript& Ask(const std::string& name, const std::string& line);
    SimRun Run(const std::vector<std::string>& arguments = {});

    // The whole answer to the named line (null before Run or when it got none), and its "value".
    const Json& operator[](const std::string& name) const;
    Json Value(const std::string& name) const;

  private:
    std::vector<std::string> lines_;
    std::map<std::string, size_t> names_;
    std::vector<Json> answers_;
};

// The lines of the simulator's most used ops: a reflected value, an object's activity.
std::string Get(const std::string& path);
std::string Active(const std::string& path);
// Taps "Tap to play" on the main page and waits until the run's intro has ended.
SimScript& TapToPlay(SimScript& s);

}  // namespace vantrek::test
