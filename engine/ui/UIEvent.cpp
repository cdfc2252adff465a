#include "engine/ui/UIEvent.h"

namespace vantrek {

void UIEvent::Invoke(const std::vector<Json>& eventArgs) const {
    // A handler may rebind or destroy what holds this event; work from a copy.
    std::vector<UICall> pending = calls;
    for (const UICall& call : pending)
        call.Invoke(eventArgs);
}

}  // namespace vantrek
