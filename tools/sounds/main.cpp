// vantrek-sounds: synthesises every sound of the game into a folder of WAV files at build time,
// so the repository holds no recorded audio.
#include <filesystem>
#include <iostream>

#include "tools/sounds/SoundRecipes.h"
#include "tools/sounds/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vantrek-sounds OUTPUT_FOLDER\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& recipe : vantrek::tools::GameSounds()) {
        vantrek::tools::SoundBuffer buffer;
        recipe.build(buffer);
        std::string path = (folder / (recipe.name + ".wav")).string();
        if (!vantrek::tools::WriteWav(path, vantrek::tools::SoundBuffer::kSampleRate, buffer.ToPcm16())) {
            std::cerr << "vantrek-sounds: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
