// The preference store's cost to a frame: writing the entries a frame changed. A game-over save touches
// about twenty (coins, keys, stock, best score, the track position), so that is the case measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/PreferenceStore.h"

namespace {

void CommitOfAFrameWithTwentyChangedEntries(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrek-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    std::filesystem::path directory = pattern;
    {
        vantrek::PreferenceStore store(directory);
        // A store as full as a played game's: the saved values and their scrambled twins.
        for (int i = 0; i < 120; ++i)
            store.SetString("Saved" + std::to_string(i), "value" + std::to_string(i));
        store.Commit();
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int i = 0; i < 10; ++i) {
                store.SetString("Saved" + std::to_string(i), std::to_string(frame * 31 + i));
                store.SetInt("Counter" + std::to_string(i), frame + i);
            }
            store.Commit();
        }
    }
    std::filesystem::remove_all(directory);
}

BENCHMARK(CommitOfAFrameWithTwentyChangedEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
