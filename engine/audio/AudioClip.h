#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantrek {

// A sound: 16-bit samples at a rate, interleaved by channel, or only a length (the silent stand-ins
// that tests and the simulator time with).
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    static std::shared_ptr<AudioClip> OfLength(std::string name, double seconds);
    // A WAV file of 16-bit PCM or of mono IMA ADPCM (the music), named after the file's stem; null when
    // it is neither.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_; }

  private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<int16_t> samples_;
    double length_ = 0;
};

}  // namespace vantrek
