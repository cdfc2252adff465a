#pragma once

#include <string>
#include <vector>

namespace vantrek {

// The text forms of saved values: decimal integers, track points in thousandths with their sign, and
// lists joined by ";".
class SavedNumber {
  public:
    // round(value × 1000), which may begin with "-".
    static std::string Thousandths(float value);
    // Reads Thousandths back; the fast parser takes digits only, so the sign is taken off first.
    static float ParseThousandths(std::string text);
    static std::string Join(const std::vector<std::string>& items);
    static std::vector<std::string> Split(const std::string& text);
};

}  // namespace vantrek
