#pragma once

#include <cstdint>
#include <vector>

namespace vantrek::tools {

enum class Wave { sine, square, triangle, saw };

// One tone: a pitch sliding from `from` to `to` hertz under an attack/release envelope.
struct Tone {
    double start = 0;  // seconds
    double duration = 0.1;
    double from = 440;
    double to = 440;
    Wave wave = Wave::sine;
    double volume = 0.5;
    double attack = 0.005;
    double release = 0.05;
};

// A mono sound being synthesised, in floating point until it is written out.
class SoundBuffer {
  public:
    static constexpr int kSampleRate = 22050;

    void AddTone(const Tone& tone);
    // White noise through a one-pole low-pass whose cut-off slides from `from` to `to` hertz.
    void AddNoise(double start, double duration, double volume, double from, double to);
    // Loud parts are limited softly, so mixed layers never clip.
    std::vector<int16_t> ToPcm16() const;
    void Reserve(double seconds);

  private:
    std::vector<double>& Grow(double endSeconds);
    static double Envelope(double t, double duration, double attack, double release);

    std::vector<double> samples_;
    uint32_t noiseState_ = 0x1234567u;
};

}  // namespace vantrek::tools
