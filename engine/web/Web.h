#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace vantrek {

// The game's door to the web client of the running world. Without one, a request comes back done with an
// error, which the game already treats as "no network".
class Web {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebRequest> Get(const std::string& url, const Headers& headers = {});
    static std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form,
                                            const Headers& headers = {});

  private:
    static std::shared_ptr<WebRequest> NoClient(const std::string& url);
};

}  // namespace vantrek
