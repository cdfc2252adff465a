#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrek::tools {

// Writes mono 16-bit PCM as a WAV file; false when the file cannot be written.
bool WriteWav(const std::string& path, int sampleRate, const std::vector<int16_t>& samples);

}  // namespace vantrek::tools
