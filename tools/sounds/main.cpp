// vantrek-sounds: synthesises every sound of the game into a folder of WAV files at build time,
// so the repository holds no recorded audio.
#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/sounds/SoundRecipes.h"
#include "tools/sounds/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vantrek-sounds OUTPUT_FOLDER\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Sounds renamed or dropped since the last build would still be found by the game.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".wav") std::filesystem::remove(entry.path());
    const auto recipes = vantrek::tools::GameSounds();
    double seconds = 0;
    for (const auto& recipe : recipes) {
        vantrek::tools::SoundBuffer buffer(recipe.sampleRate, recipe.noiseSeed);
        recipe.build(buffer);
        std::string path = (folder / (recipe.name + ".wav")).string();
        const std::vector<int16_t> pcm = buffer.ToPcm16();
        if (!vantrek::tools::WriteWav(path, recipe.sampleRate, pcm, recipe.encoding)) {
            std::cerr << "vantrek-sounds: cannot write " << path << "\n";
            return 1;
        }
        seconds += static_cast<double>(pcm.size()) / recipe.sampleRate;
    }
    std::cout << "vantrek-sounds: " << recipes.size() << " sounds, " << static_cast<int>(seconds)
              << " s of audio, in " << folder.string() << "\n";
    return 0;
}
