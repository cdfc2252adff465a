#pragma once

#include <cstddef>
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

// A mono sound being synthesised at a sample rate, in floating point until it is written out.
class SoundBuffer {
  public:
    // The effects' rate; the music is made at half of it (see MusicRecipes.h).
    static constexpr int kEffectRate = 44100;
    static constexpr uint32_t kNoiseSeed = 0x1234567u;

    SoundBuffer(int sampleRate, uint32_t noiseSeed);

    int sampleRate() const { return sampleRate_; }
    void AddTone(const Tone& tone);
    // White noise through a one-pole low-pass whose cut-off slides from `from` to `to` hertz; it decays
    // over the last `decay` of its duration (a share from 0 to 1).
    void AddNoise(double start, double duration, double volume, double from, double to, double decay = 0.6);
    // Loud parts are limited softly, so mixed layers never clip.
    std::vector<int16_t> ToPcm16() const;
    // The sound is exactly this long: a piece of music ends on its loop point.
    void SetLength(double seconds);

  private:
    std::vector<double>& Grow(double endSeconds);
    size_t SampleAt(double seconds) const;
    static double Envelope(double t, double duration, double attack, double release);

    int sampleRate_;
    std::vector<double> samples_;
    uint32_t noiseState_;
};

}  // namespace vantrek::tools
