#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Json.h"

namespace vantrek {

class SimSession;

// The simulator's operations by name, each with its fields and what it does: the one list both the
// dispatch and the usage read. Layers that add operations (UI clicks, rendering, the preference store)
// register theirs from their own file with VANTREK_SIM_OP.
class SimOps {
  public:
    using Handler = std::function<Json(SimSession&, const Json& command)>;
    struct Description {
        std::string fields;  // "path equals timeout"; empty when the op takes none
        std::string meaning;
    };

    static void Register(const std::string& op, Handler handler, Description description);
    // Answers for an operation whose layer is not in this build; a real handler always wins.
    static void RegisterFallback(const std::string& op, Handler handler, Description description);
    static const Handler* Find(const std::string& op);
    // Every op in name order with its fields and meaning.
    static std::string Usage();

  private:
    struct Entry {
        Handler handler;
        Description description;
    };
    static std::map<std::string, Entry>& table();
};

}  // namespace vantrek

#define VANTREK_SIM_OP_CONCAT2(a, b) a##b
#define VANTREK_SIM_OP_CONCAT(a, b) VANTREK_SIM_OP_CONCAT2(a, b)
// VANTREK_SIM_OP("frames", Frames, "n", "runs n frames")
#define VANTREK_SIM_OP(name, handler, fields, meaning)                                 \
    [[maybe_unused]] static const bool VANTREK_SIM_OP_CONCAT(vantrekSimOp, __LINE__) = \
        (::vantrek::SimOps::Register(name, handler, {fields, meaning}), true)
