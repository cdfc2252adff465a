// The score server under load on loopback: posts a second and list reads a second with their p50 and p99
// latencies. The release server runs as its own process pinned to two cores (the goal is stated for two);
// the load generator, the project's own keep-alive client on many connections, runs on the other cores.
// SQLite by default; VANTREK_BENCH_POSTGRES=postgresql://... measures PostgreSQL as well.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/score/ScoreClient.h"

namespace {

using namespace vantrek::score;
using Clock = std::chrono::steady_clock;

constexpr int kServerCores = 2;
// Many players, each on their own connection: VANTREK_BENCH_CONNECTIONS, 256 by default.
int Connections() {
    const char* text = std::getenv("VANTREK_BENCH_CONNECTIONS");
    return text ? std::max(1, std::atoi(text)) : 256;
}
constexpr auto kDuration = std::chrono::seconds(3);

// The server program with its own database, on a free port, stopped by its process id.
class ServerProcess {
  public:
    explicit ServerProcess(const std::string& database) {
        folder_ = std::filesystem::temp_directory_path() / ("vantrek-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::string db = database.empty() ? (folder_ / "scores.sqlite").string() : database;
        std::filesystem::path portFile = folder_ / "port";
        pid_ = fork();
        if (pid_ == 0) {
            cpu_set_t cores;
            CPU_ZERO(&cores);
            for (int i = 0; i < kServerCores; ++i)
                CPU_SET(i, &cores);
            sched_setaffinity(0, sizeof cores, &cores);
            execl(VANTREK_SCORE_PATH, VANTREK_SCORE_PATH, "--port", "0", "--port-file", portFile.c_str(),
                  "--db", db.c_str(), "--threads", "2", "--rate-address", "0", "--rate-device", "0",
                  "--access-log",
                  std::getenv("VANTREK_BENCH_NO_LOG") ? "off" : (folder_ / "access.log").c_str(), nullptr);
            _exit(127);
        }
        while (!std::filesystem::exists(portFile))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(portFile);
        in >> port_;
    }
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::filesystem::remove_all(folder_);
    }
    int port() const { return port_; }
    // Seconds of processor time the server has used so far, all its threads together.
    double CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(in, line);
        // The fields after the command's name, which is in parentheses and may hold spaces.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string skip;
        for (int i = 3; i < 14; ++i)
            fields >> skip;
        double user = 0, system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

  private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Keeps the load generator off the server's cores.
void AvoidServerCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int i = kServerCores; i < static_cast<int>(std::thread::hardware_concurrency()); ++i)
        CPU_SET(i, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

// Runs `request` on every connection for the duration and reports the rate and latencies.
template <class Request>
void Load(benchmark::State& state, const ServerProcess& server, Request request) {
    AvoidServerCores();
    for (auto _ : state) {
        const int connections = Connections();
        std::vector<std::vector<double>> latencies(connections);
        std::atomic<bool> failed{false};
        double cpuBefore = server.CpuSeconds();
        auto end = Clock::now() + kDuration;
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c) {
            threads.emplace_back([&, c] {
                ScoreClient client(server.port());
                for (int i = 0; Clock::now() < end; ++i) {
                    auto start = Clock::now();
                    HttpReply reply = request(client, c, i);
                    latencies[c].push_back(
                        std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                    if (reply.status != 200) failed = true;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        double seconds = std::chrono::duration<double>(kDuration).count();
        state.counters["server_cores"] = (server.CpuSeconds() - cpuBefore) / seconds;
        std::vector<double> all;
        for (const auto& each : latencies)
            all.insert(all.end(), each.begin(), each.end());
        std::sort(all.begin(), all.end());
        if (failed) state.SkipWithError("a request was not answered with 200");
        state.counters["per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_us"] = all[all.size() / 2];
        state.counters["p99_us"] = all[all.size() * 99 / 100];
    }
}

std::string Database(const benchmark::State& state) {
    if (state.range(0) == 0) return "";
    const char* postgres = std::getenv("VANTREK_BENCH_POSTGRES");
    return postgres ? postgres : "";
}

void BM_ScorePosts(benchmark::State& state) {
    if (state.range(0) == 1 && !std::getenv("VANTREK_BENCH_POSTGRES"))
        return state.SkipWithError("no PostgreSQL");
    ServerProcess server(Database(state));
    Load(state, server, [](ScoreClient& client, int connection, int i) {
        GamePost post{.idUser = "bench-" + std::to_string(connection) + "-" + std::to_string(i % 200),
                      .score = i,
                      .country = "FR",
                      .win = 1,
                      .name = "Runner"};
        return client.Post(paths::kPostPath, post.Body());
    });
}

void BM_ScoreListReads(benchmark::State& state) {
    if (state.range(0) == 1 && !std::getenv("VANTREK_BENCH_POSTGRES"))
        return state.SkipWithError("no PostgreSQL");
    ServerProcess server(Database(state));
    {
        ScoreClient filler(server.port());
        for (int i = 0; i < 5000; ++i)
            filler.Post(paths::kPostPath, GamePost{.idUser = "p" + std::to_string(i),
                                                   .score = i * 7 % 100000,
                                                   .country = i % 3 ? "FR" : "DE",
                                                   .win = i % 5,
                                                   .name = "Runner"}
                                              .Body());
    }
    const char* endpoints[] = {paths::kWorldPath, paths::kCountryPath, paths::kMultiplayerPath};
    Load(state, server, [&](ScoreClient& client, int, int i) {
        return client.Post(endpoints[i % 3], "table=useVantrek&limit=30&country=FR");
    });
}

// Argument: 0 SQLite, 1 PostgreSQL.
BENCHMARK(BM_ScorePosts)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ScoreListReads)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
