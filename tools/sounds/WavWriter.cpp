/*
 * Writes a RIFF header field by field, then the samples, in one of two encodings. Sizes come
 * before the data they describe, so each writer works out its data length first and the file is
 * written in one pass, without seeking back. WriteWav opens the file and picks the writer.
 */
#include "tools/sounds/WavWriter.h"

#include <fstream>

#include "engine/audio/ImaAdpcm.h"

namespace vantrek::tools {

namespace {

// Lowest byte first, as WAV requires, whatever the machine's own byte order: 44100 (0xAC44) in two
// bytes goes out as 44 AC.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void WritePcm(std::ofstream& out, int sampleRate, const std::vector<int16_t>& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36. A thousand samples give 2036.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t s : samples)
        Put(out, static_cast<uint16_t>(s), 2);
}

// The format chunk of IMA ADPCM carries the samples a block holds; the "fact" chunk the length, which
// the padded last block does not tell.
void WriteAdpcm(std::ofstream& out, int sampleRate, const std::vector<int16_t>& samples) {
    const std::vector<uint8_t> blocks = ima_adpcm::Encode(samples);
    const auto dataBytes = static_cast<uint32_t>(blocks.size());
    const auto rate = static_cast<uint32_t>(sampleRate);
    out.write("RIFF", 4);
    // "WAVE", then the format chunk (8 + 20), the fact chunk (8 + 4) and the data header; a field
    // added to a chunk must be counted here and in that chunk's own size.
    Put(out, 4 + 28 + 12 + 8 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 20, 4);
    Put(out, 0x11, 2);  // IMA ADPCM
    Put(out, 1, 2);     // mono
    Put(out, rate, 4);
    Put(out, static_cast<uint32_t>(rate * ima_adpcm::kBlockBytes / ima_adpcm::kSamplesPerBlock), 4);
    Put(out, ima_adpcm::kBlockBytes, 2);
    Put(out, 4, 2);  // bits a sample
    Put(out, 2, 2);  // the extra bytes that follow
    Put(out, ima_adpcm::kSamplesPerBlock, 2);
    out.write("fact", 4);
    Put(out, 4, 4);
    Put(out, static_cast<uint32_t>(samples.size()), 4);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    out.write(reinterpret_cast<const char*>(blocks.data()), static_cast<std::streamsize>(blocks.size()));
}

}  // namespace

bool WriteWav(const std::string& path, int sampleRate, const std::vector<int16_t>& samples,
              WavEncoding encoding) {
    // Binary mode stops Windows from turning each 0x0A byte in the samples into two.
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    if (encoding == WavEncoding::imaAdpcm)
        WriteAdpcm(out, sampleRate, samples);
    else
        WritePcm(out, sampleRate, samples);
    return static_cast<bool>(out);
}

}  // namespace vantrek::tools
