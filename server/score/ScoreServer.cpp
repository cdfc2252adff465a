#include "server/score/ScoreServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "server/score/CommitQueue.h"
#include "server/score/HttpServer.h"
#include "server/score/OfferCatalogue.h"

namespace vantrek::score {

namespace {

// Written beside and renamed into place, so a reader never sees half a number.
void WritePortFile(const std::string& file, unsigned short port) {
    std::string partial = file + ".partial";
    {
        // The inner block closes the stream, which writes out its buffer, before the file is
        // renamed.
        std::ofstream out(partial);
        out << port << "\n";
        if (!out) throw std::runtime_error("cannot write the port file " + partial);
    }
    std::filesystem::rename(partial, file);
}

// The access log reaches its file within a quarter of a second, however quiet the server is.
void FlushEveryQuarterSecond(boost::asio::steady_timer& timer, AccessLog& log) {
    timer.expires_after(std::chrono::milliseconds(250));
    timer.async_wait([&timer, &log](const boost::system::error_code& error) {
        // A cancelled wait arrives as an error and ends the chain; otherwise each run arms the
        // next.
        if (error) return;
        log.Flush();
        FlushEveryQuarterSecond(timer, log);
    });
}

}  // namespace

int RunScoreServer(const ScoreConfig& config) {
    AccessLog log(config.accessLog);
    std::unique_ptr<ScoreStore> store = OpenScoreStore(config.DatabaseAddress());
    store->SeedOffers(kMissionKind, SeedMissions());
    store->SeedOffers(kChallengeKind, SeedChallenges());
    CommitQueue commits(*store, store->concurrentWriters());
    ScoreService service(*store, commits, config.service);

    // One io_context per thread, each kept running while it has no connection yet; the first one also
    // accepts, flushes the log and hears the signals.
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts;
    std::vector<boost::asio::io_context*> ios;
    std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> keepRunning;
    for (int i = 0; i < config.threads; ++i) {
        ios.push_back(contexts.emplace_back(std::make_unique<boost::asio::io_context>(1)).get());
        keepRunning.push_back(boost::asio::make_work_guard(*ios.back()));
    }
    boost::asio::io_context& io = *ios.front();
    HttpServer server(ios, service, log, config.http);
    server.Start();
    boost::asio::steady_timer flushTimer(io);
    FlushEveryQuarterSecond(flushTimer, log);
    boost::asio::signal_set signals(io, SIGTERM, SIGINT);
    signals.async_wait([&](const boost::system::error_code& error, int signal) {
        if (error) return;
        log.Event("stopping", signal == SIGTERM ? "SIGTERM" : "SIGINT");
        server.Shutdown([&] {
            commits.Stop();
            for (boost::asio::io_context* each : ios)
                each->stop();
        });
    });
    if (!config.portFile.empty()) WritePortFile(config.portFile, server.port());
    log.Event("listening", config.http.address + ":" + std::to_string(server.port()));

    std::vector<std::thread> threads;
    for (int i = 1; i < config.threads; ++i)
        threads.emplace_back([context = ios[i]] { context->run(); });
    io.run();
    for (std::thread& thread : threads)
        thread.join();
    commits.Stop();
    log.Event("stopped", "");
    return 0;
}

}  // namespace vantrek::score
