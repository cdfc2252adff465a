#pragma once

#include <string>
#include <vector>

namespace vantrek {

// Starts a program found on PATH with an argument vector (arguments[0] names it) and no shell, so no
// text in an argument can become a command. The child is reaped in the background. Returns whether it
// started; a failure is logged with the program's name.
bool StartProgram(const std::vector<std::string>& arguments);

}  // namespace vantrek
