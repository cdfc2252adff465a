/*
 * Compares two captured frames by the share of pixels that changed noticeably and the mean
 * difference per colour channel.
 */
#include "tests/render/ImageDifference.h"

#include <algorithm>
#include <cstdlib>

namespace vantrek {

ImageDifference ImageDifference::Between(const CapturedFrame& a, const CapturedFrame& b) {
    // Frames that cannot be compared give a default result, not an error.
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return {};
    size_t changed = 0;
    double total = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        // A pixel counts by its worst channel, strictly above the threshold; alpha is ignored.
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            int d = std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c]));
            worst = std::max(worst, d);
            total += d;
        }
        if (worst > kThreshold) ++changed;
    }
    const double pixels = static_cast<double>(a.rgba.size() / 4);
    return {static_cast<double>(changed) / pixels, total / (pixels * 3)};
}

std::string ImageDifference::Describe() const {
    return std::to_string(changedShare * 100) + "% of pixels changed, mean difference " +
           std::to_string(meanDifference);
}

}  // namespace vantrek
