#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrek::tools {

enum class WavEncoding { pcm16, imaAdpcm };

// Writes mono samples as a WAV file, as 16-bit PCM or as IMA ADPCM; false when the file cannot be
// written.
bool WriteWav(const std::string& path, int sampleRate, const std::vector<int16_t>& samples,
              WavEncoding encoding);

}  // namespace vantrek::tools
