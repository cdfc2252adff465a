#include "SimCommand.h"

namespace vantrek {

Json ParseCommand(const std::string& line) {
    // The parser hands over the depth of each array or object as it opens, before anything below it is
    // read, so a line nested thousands deep is refused after kDeepestCommand levels.
    auto limitDepth = [](int depth, Json::parse_event_t event, const Json&) {
        bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kDeepestCommand)
            throw ContentError("the line nests deeper than " + std::to_string(kDeepestCommand) + " levels");
        return true;
    };
    try {
        return Json::parse(line, limitDepth);
    } catch (const Json::parse_error& e) {
        throw ContentError(std::string("not a JSON line: ") + e.what());
    } catch (const Json::out_of_range& e) {
        throw ContentError(std::string("a number too large for a double: ") + e.what());
    }
}

}  // namespace vantrek
