/*
 * Writes a 44-byte WAV header and then the samples. Put sends each number out lowest byte first,
 * as the format requires, whatever the byte order of the machine.
 */
#include "tools/sounds/WavWriter.h"

#include <fstream>

namespace vantrek::tools {

namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, int sampleRate, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 100 samples give 36 + 200 = 236.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second, at 2 bytes a sample.
    Put(out, static_cast<uint32_t>(sampleRate) * 2, 4);
    // Bytes per sample across all channels, then bits per sample.
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t s : samples)
        Put(out, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(out);
}

}  // namespace vantrek::tools
