// The score server under load on loopback: posts a second and list reads a second with their p50 and p99
// latencies, and the share of its two cores the server used. The release server runs as its own process
// pinned to two cores (the goal is stated for two); the load generator, many keep-alive connections
// carried by a few threads, runs on the other cores.
// SQLite by default; VANTREK_BENCH_POSTGRES=postgresql://... measures PostgreSQL as well.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "bench/BenchCores.h"
#include "server/score/ScoreClient.h"

namespace {

using namespace vantrek::score;
using Clock = std::chrono::steady_clock;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::max(1, std::atoi(text)) : fallback;
}
// Many players, each on their own connection: VANTREK_BENCH_CONNECTIONS, 256 by default.
int Connections() {
    return EnvNumber("VANTREK_BENCH_CONNECTIONS", 256);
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
            vantrek::bench::PinToServerCores();
            vantrek::bench::RunAheadIfAsked();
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

// One player's keep-alive connection: sends its next request as soon as the answer to the last has come.
// Every connection of a load thread runs on that thread's io_context, so a few threads carry hundreds of
// connections without a thread, and a scheduler wake-up, per connection.
class LoadConnection : public std::enable_shared_from_this<LoadConnection> {
  public:
    using Request = std::function<std::pair<const char*, std::string>(int connection, int i)>;

    LoadConnection(boost::asio::io_context& io, int index, const Request& request, Clock::time_point end)
        : socket_(io), index_(index), request_(request), end_(end) {}

    void Start(int port) {
        socket_.async_connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)},
                              [self = shared_from_this()](boost::beast::error_code error) {
                                  if (error) return self->Fail();
                                  self->socket_.set_option(boost::asio::ip::tcp::no_delay(true));
                                  self->Next();
                              });
    }

    std::vector<double> latenciesUs;
    bool failed = false;

  private:
    void Next() {
        if (Clock::now() >= end_) return;
        auto [path, body] = request_(index_, sent_++);
        text_ = std::string("POST ") + path +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                "Content-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body;
        started_ = Clock::now();
        boost::asio::async_write(socket_, boost::asio::buffer(text_),
                                 [self = shared_from_this()](boost::beast::error_code error, size_t) {
                                     if (error) return self->Fail();
                                     self->Read();
                                 });
    }

    void Read() {
        parser_.emplace();
        boost::beast::http::async_read(
            socket_, buffer_, *parser_, [self = shared_from_this()](boost::beast::error_code error, size_t) {
                if (error || self->parser_->get().result_int() != 200) return self->Fail();
                self->latenciesUs.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - self->started_).count());
                self->Next();
            });
    }

    void Fail() { failed = true; }

    boost::asio::ip::tcp::socket socket_;
    int index_;
    const Request& request_;
    Clock::time_point end_;
    int sent_ = 0;
    std::string text_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::response_parser<boost::beast::http::string_body>> parser_;
    Clock::time_point started_;
};

// Runs `request` on every connection for the duration and reports the rate, the latencies and how much
// of its two cores the server used. VANTREK_BENCH_CLIENT_THREADS sets the load's threads (4 by default).
void Load(benchmark::State& state, const ServerProcess& server, const LoadConnection::Request& request) {
    vantrek::bench::PinToLoadCores();
    bool realtime = vantrek::bench::RunAheadIfAsked();
    for (auto _ : state) {
        const int connections = Connections();
        const int threadCount = std::min(connections, EnvNumber("VANTREK_BENCH_CLIENT_THREADS", 4));
        std::vector<std::unique_ptr<boost::asio::io_context>> ios;
        for (int t = 0; t < threadCount; ++t)
            ios.push_back(std::make_unique<boost::asio::io_context>(1));
        double cpuBefore = server.CpuSeconds();
        auto end = Clock::now() + kDuration;
        std::vector<std::shared_ptr<LoadConnection>> all;
        for (int c = 0; c < connections; ++c) {
            all.push_back(std::make_shared<LoadConnection>(*ios[c % threadCount], c, request, end));
            all.back()->Start(server.port());
        }
        std::vector<std::thread> threads;
        for (auto& io : ios)
            threads.emplace_back([&io] { io->run(); });
        for (std::thread& thread : threads)
            thread.join();
        double seconds = std::chrono::duration<double>(kDuration).count();
        state.counters["server_cores"] = (server.CpuSeconds() - cpuBefore) / seconds;
        std::vector<double> latencies;
        bool failed = false;
        for (const auto& connection : all) {
            latencies.insert(latencies.end(), connection->latenciesUs.begin(), connection->latenciesUs.end());
            failed = failed || connection->failed;
        }
        std::sort(latencies.begin(), latencies.end());
        if (failed || latencies.empty()) return state.SkipWithError("a request was not answered with 200");
        state.counters["realtime"] = realtime ? 1 : 0;
        state.counters["per_s"] = static_cast<double>(latencies.size()) / seconds;
        state.counters["p50_us"] = latencies[latencies.size() / 2];
        state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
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
    Load(state, server, [](int connection, int i) {
        GamePost post{.idUser = "bench-" + std::to_string(connection) + "-" + std::to_string(i % 200),
                      .score = i,
                      .country = "FR",
                      .win = 1,
                      .name = "Runner"};
        return std::pair{paths::kPostPath, post.Body()};
    });
}

// 5,000 players in the table, posted from 50 connections at once.
void Fill(const ServerProcess& server) {
    constexpr int kSenders = 50, kEach = 100;
    std::vector<std::thread> senders;
    for (int t = 0; t < kSenders; ++t) {
        senders.emplace_back([&server, t] {
            ScoreClient filler(server.port());
            for (int i = t * kEach; i < (t + 1) * kEach; ++i)
                filler.Post(paths::kPostPath, GamePost{.idUser = "p" + std::to_string(i),
                                                       .score = i * 7 % 100000,
                                                       .country = i % 3 ? "FR" : "DE",
                                                       .win = i % 5,
                                                       .name = "Runner"}
                                                  .Body());
        });
    }
    for (std::thread& sender : senders)
        sender.join();
}

void BM_ScoreListReads(benchmark::State& state) {
    if (state.range(0) == 1 && !std::getenv("VANTREK_BENCH_POSTGRES"))
        return state.SkipWithError("no PostgreSQL");
    ServerProcess server(Database(state));
    Fill(server);
    static const char* const kEndpoints[] = {paths::kWorldPath, paths::kCountryPath, paths::kMultiplayerPath};
    Load(state, server, [](int, int i) {
        return std::pair{kEndpoints[i % 3], std::string("table=useVantrek&limit=30&country=FR")};
    });
}

// Argument: 0 SQLite, 1 PostgreSQL.
BENCHMARK(BM_ScorePosts)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ScoreListReads)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
