/*
 * Mixes tones and filtered noise into one growing buffer of doubles, then turns it into 16-bit
 * samples. Sounds add onto what is already there, so layers may overlap and come in any order of
 * time. Noise draws on a generator state that runs on from one call to the next, so the same seed
 * and the same order of calls give the same noise.
 */
#include "tools/sounds/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrek::tools {

namespace {

// Phase counts whole cycles; only its fraction matters. Square and saw swing between -0.6 and 0.6,
// sine and triangle reach full scale.
double Oscillator(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::sine:
            return std::sin(2 * std::numbers::pi * p);
        case Wave::square:
            return p < 0.5 ? 0.6 : -0.6;
        case Wave::triangle:
            return 4 * std::fabs(p - 0.5) - 1;
        case Wave::saw:
            return (2 * p - 1) * 0.6;
    }
    return 0;
}

}  // namespace

SoundBuffer::SoundBuffer(int sampleRate, uint32_t noiseSeed)
    : sampleRate_(sampleRate), noiseState_(noiseSeed) {}

size_t SoundBuffer::SampleAt(double seconds) const {
    return static_cast<size_t>(std::llround(seconds * sampleRate_));
}

// Only ever lengthens the buffer, filling with silence, so earlier layers survive a shorter one.
std::vector<double>& SoundBuffer::Grow(double endSeconds) {
    const size_t needed = SampleAt(endSeconds);
    if (samples_.size() < needed) samples_.resize(needed, 0.0);
    return samples_;
}

// Cuts or pads with silence; a later tone ending beyond this point lengthens the buffer again, so
// call it last.
void SoundBuffer::SetLength(double seconds) {
    samples_.resize(SampleAt(seconds), 0.0);
}

// Attack is tested first, so an attack of 0 never divides. With duration 0.3 and release 0.15, t =
// 0.225 gives 0.5.
double SoundBuffer::Envelope(double t, double duration, double attack, double release) {
    if (t < attack) return t / attack;
    if (t > duration - release) return std::max(0.0, (duration - t) / release);
    return 1;
}

void SoundBuffer::AddTone(const Tone& tone) {
    std::vector<double>& out = Grow(tone.start + tone.duration);
    const size_t first = SampleAt(tone.start);
    const size_t count = SampleAt(tone.duration);
    const double rate = sampleRate_;
    // The pitch glides exponentially, as a musical slide does: the same factor every sample.
    const double glide = std::pow(tone.to / tone.from, 1.0 / static_cast<double>(std::max<size_t>(count, 1)));
    double frequency = tone.from;
    double phase = 0;
    // Start and length are rounded apart from their sum: 10.5 samples each give 11 + 11 = 22, but
    // the buffer may end at 21, hence the second test.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Summing the phase step by step keeps the wave continuous while the pitch slides.
        phase += frequency / rate;
        frequency *= glide;
        out[first + i] += tone.volume * Envelope(t, tone.duration, tone.attack, tone.release) *
                          Oscillator(tone.wave, phase);
    }
}

void SoundBuffer::AddNoise(double start, double duration, double volume, double from, double to,
                           double decay) {
    std::vector<double>& out = Grow(start + duration);
    const size_t first = SampleAt(start);
    const size_t count = SampleAt(duration);
    const double rate = sampleRate_;
    const double slide = std::pow(to / from, 1.0 / static_cast<double>(std::max<size_t>(count, 1)));
    double cutoff = from;
    double filtered = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double alpha = 1 - std::exp(-2 * std::numbers::pi * cutoff / rate);
        cutoff *= slide;
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The top 24 bits, scaled to run from -1 up to just below 1.
        double white = static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        filtered += alpha * (white - filtered);
        out[first + i] += volume * Envelope(t, duration, 0.003, duration * decay) * filtered;
    }
}

std::vector<int16_t> SoundBuffer::ToPcm16() const {
    std::vector<int16_t> pcm(samples_.size());
    // tanh stays within 1, so the result fits 16 bits: a mixed sample of 1.0 becomes 24371.
    std::transform(samples_.begin(), samples_.end(), pcm.begin(),
                   [](double s) { return static_cast<int16_t>(std::tanh(s) * 32000); });
    return pcm;
}

}  // namespace vantrek::tools
