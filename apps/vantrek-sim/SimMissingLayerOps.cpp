// Operations whose layer lives elsewhere in the engine; until a build has it, they say so.
#include "SimOps.h"
#include "SimRender.h"
#include "SimSession.h"
#include "engine/core/ContentError.h"

namespace vantrek {

namespace {
SimOps::Handler Unavailable(std::string why) {
    return [why](SimSession&, const Json&) -> Json { throw ContentError(why); };
}

[[maybe_unused]] const bool registered = [] {
    SimOps::RegisterFallback("screenshot", Unavailable("screenshot needs --render and the renderer"),
                             {kScreenshotFields, kScreenshotMeaning});
    return true;
}();
}  // namespace

}  // namespace vantrek
