// libFuzzer entry for the relay's decoder: whatever bytes arrive, decoding neither crashes nor accepts a
// message outside its declared limits, and what it accepts reads back the same after encoding.
#include <cstdlib>

#include "engine/net/MessageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrek::net;
    for (Origin sender : {Origin::client, Origin::relay}) {
        auto decoded = Decode({data, size}, sender);
        if (!decoded.message) continue;
        if (!Validate(*decoded.message).empty()) std::abort();
        Bytes again = Encode(*decoded.message);
        auto second = Decode(again, sender);
        if (!second.message || Encode(*second.message) != again) std::abort();
    }
    return 0;
}
