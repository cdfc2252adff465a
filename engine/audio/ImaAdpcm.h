#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrek {

// IMA ADPCM, mono, in the blocks of a WAV file (format 0x11): four bits a sample, a quarter of 16-bit
// PCM. The build stores the music this way, so the browser page downloads and holds a minute of it in
// 0.7 MB instead of 2.6 MB; the game decodes it to 16-bit samples as it loads.
namespace ima_adpcm {

// Bytes of a block, and the samples it holds: its header carries the first, each byte two more.
constexpr size_t kBlockBytes = 512;
constexpr size_t kSamplesPerBlock = (kBlockBytes - 4) * 2 + 1;

// Whole blocks; the last one is padded with silence (the WAV file's "fact" chunk keeps the length).
std::vector<uint8_t> Encode(const std::vector<int16_t>& samples);
// `samples` of them, from blocks of `blockBytes`; empty when the data is too short for that many (or
// asked for none).
std::vector<int16_t> Decode(const uint8_t* data, size_t bytes, size_t blockBytes, size_t samples);

}  // namespace ima_adpcm

}  // namespace vantrek
