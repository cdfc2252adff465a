#pragma once

#include <string>

#include "render/FrameCapture.h"

namespace vantrek {

// How far two pictures of the same size are apart: the share of pixels whose largest channel
// differs by more than a threshold, and the mean difference over all channels. Small driver or
// rounding changes move a few pixels a little; a broken shader, font or layout moves many a lot.
struct ImageDifference {
    static constexpr int kThreshold = 40;

    double changedShare = 1;
    double meanDifference = 255;

    static ImageDifference Between(const CapturedFrame& a, const CapturedFrame& b);
    std::string Describe() const;
};

}  // namespace vantrek
