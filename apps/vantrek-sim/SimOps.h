#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Json.h"

namespace vantrek {

class SimSession;

// The simulator's operations by name. Layers that add operations (UI clicks, rendering, the
// preference store) register theirs from their own file with VANTREK_SIM_OP.
class SimOps {
  public:
    using Handler = std::function<Json(SimSession&, const Json& command)>;
    static void Register(const std::string& op, Handler handler);
    // Answers for an operation whose layer is not in this build; a real handler always wins.
    static void RegisterFallback(const std::string& op, Handler handler);
    static const Handler* Find(const std::string& op);

  private:
    struct Entry {
        Handler handler;
        bool fallback;
    };
    static std::map<std::string, Entry>& table();
};

}  // namespace vantrek

#define VANTREK_SIM_OP_CONCAT2(a, b) a##b
#define VANTREK_SIM_OP_CONCAT(a, b) VANTREK_SIM_OP_CONCAT2(a, b)
#define VANTREK_SIM_OP(name, handler)                                                  \
    [[maybe_unused]] static const bool VANTREK_SIM_OP_CONCAT(vantrekSimOp, __LINE__) = \
        (::vantrek::SimOps::Register(name, handler), true)
