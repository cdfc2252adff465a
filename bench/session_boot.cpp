// Boot to the menu: the simulator from process start until the main scene has run a frame. The wall
// time is the machine's share (the simulator runs its frames unthrottled); "gameSeconds" is what a
// player at 60 frames a second waits, of which "designWaitSeconds" are the loading screen's own pauses
// (1 s before the segment pool and 1.2 s after it) and the rest is the pool being built, a segment a
// physics step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Json.h"

namespace {

std::string RunBoot(const std::filesystem::path& script) {
    const std::string command =
        std::string(VANTREK_SIM_PATH) + " --script " + script.string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string first;
    char buffer[4096];
    if (fgets(buffer, sizeof buffer, pipe)) first = buffer;
    while (fgets(buffer, sizeof buffer, pipe)) {
    }
    pclose(pipe);
    return first;
}

void BM_BootToMenu(benchmark::State& state) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() / "vantrek-bench-boot.txt";
    std::ofstream(script) << "{\"op\":\"boot\"}\n{\"op\":\"quit\"}\n";
    double gameSeconds = 0;
    for (auto _ : state) {
        const vantrek::Json answer = vantrek::Json::parse(RunBoot(script), nullptr, false);
        if (answer.is_discarded() || !answer.value("ok", false)) {
            state.SkipWithError("the simulator did not reach the menu");
            break;
        }
        gameSeconds = answer["time"].get<double>();
    }
    std::filesystem::remove(script);
    state.counters["gameSeconds"] = gameSeconds;
    state.counters["designWaitSeconds"] = 2.2;
}

}  // namespace

BENCHMARK(BM_BootToMenu)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_MAIN();
