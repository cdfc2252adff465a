/*
 * Builds clips either from the bytes of a WAV file or from a bare length. LoadWav reads the whole
 * file into memory and walks its chunks in file order, keeping what the format and fact chunks
 * said until the data chunk arrives; the first data chunk settles the result, so the format must
 * come before it. The constructor derives the length from the samples, while OfLength passes none
 * and sets the length afterwards.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>

#include "engine/audio/ImaAdpcm.h"

namespace vantrek {

namespace {

// Assembles the bytes lowest first whatever the host's byte order: 44 AC 00 00 (hex) gives 44100.
// The casts to unsigned char keep a byte of 0x80 or more from being sign-extended over the higher
// bits.
uint32_t Read32(const char* p) {
    return static_cast<uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

uint16_t Read16(const char* p) {
    return static_cast<uint16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    // The samples of all channels are counted together, so 88200 samples in 2 channels at 44100 Hz
    // last 1 second. Without a rate or channels the length stays 0.
    if (sampleRate_ > 0 && channels_ > 0)
        length_ = static_cast<double>(samples_.size()) / channels_ / static_cast<double>(sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::OfLength(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>(std::move(name), 0, 0, std::vector<int16_t>{});
    clip->length_ = seconds;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    constexpr uint16_t kPcm = 1, kImaAdpcm = 0x11;
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the data empty and ends here too.
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0)
        return nullptr;
    int rate = 0, channels = 0, bits = 0;
    uint16_t format = 0;
    size_t blockBytes = 0, frames = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        std::string id = data.substr(at, 4);
        size_t size = Read32(data.data() + at + 4);
        size_t body = at + 8;
        if (body + size > data.size()) return nullptr;
        if (id == "fmt " && size >= 16) {
            format = Read16(data.data() + body);
            channels = Read16(data.data() + body + 2);
            rate = static_cast<int>(Read32(data.data() + body + 4));
            blockBytes = Read16(data.data() + body + 12);
            bits = Read16(data.data() + body + 14);
        } else if (id == "fact" && size >= 4) {
            frames = Read32(data.data() + body);
        } else if (id == "data") {
            if (channels <= 0 || rate <= 0) return nullptr;
            std::vector<int16_t> samples;
            if (format == kPcm && bits == 16) {
                samples.resize(size / 2);
                std::memcpy(samples.data(), data.data() + body, samples.size() * 2);
            } else if (format == kImaAdpcm && bits == 4 && channels == 1) {
                const auto* bytes = reinterpret_cast<const uint8_t*>(data.data() + body);
                samples = ima_adpcm::Decode(bytes, size, blockBytes, frames);
                if (samples.empty()) return nullptr;
            } else {
                return nullptr;
            }
            return std::make_shared<AudioClip>(path.stem().string(), rate, channels, std::move(samples));
        }
        // Chunks start at even offsets and the padding byte is not counted in the size: a 5-byte
        // body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    return nullptr;
}

}  // namespace vantrek
