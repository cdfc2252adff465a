#pragma once

#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <thread>

// Where a server benchmark runs on a machine shared with other work: the server under test on the first
// two cores (its goals are stated for two), its load on the others.
namespace vantrek::bench {

inline constexpr int kServerCores = 2;

// Keeps the calling thread, and the threads and processes it starts from now on, on cores first to last.
inline void PinThisThread(int first, int last) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int core = first; core <= last; ++core)
        CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

inline void PinToServerCores() {
    PinThisThread(0, kServerCores - 1);
}

inline void PinToLoadCores() {
    PinThisThread(kServerCores, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

// VANTREK_BENCH_REALTIME=1 runs the calling thread (and what it starts) ahead of everything else on the
// machine, when allowed, as on a machine of its own: on a shared one, a compiler taking a server's core for
// a few milliseconds would otherwise be what a p99 measures. True when it was granted.
inline bool RunAheadIfAsked() {
    if (!std::getenv("VANTREK_BENCH_REALTIME")) return false;
    sched_param priority{};
    priority.sched_priority = 10;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) == 0;
}

}  // namespace vantrek::bench
