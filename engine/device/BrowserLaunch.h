#pragma once

#include <string>

namespace vantrek {

// Hands a checked http or https address to the platform's browser. On the desktop that is `program`
// (xdg-open unless a test says otherwise); in the browser build a new tab, and `program` is not used.
class BrowserLaunch {
  public:
    static bool Open(const std::string& program, const std::string& url);
};

}  // namespace vantrek
