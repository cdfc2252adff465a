#pragma once

#include <stdexcept>
#include <string>

namespace vantrek {

// A content file, setting or reflected value that cannot be used; the message names where and why.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vantrek
