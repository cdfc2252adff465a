/*
 * Sends log lines to an observer, standard error and a short in-memory tail, all sharing one
 * process-wide state. Write offers a line to the observer first, then drops it if it is below the
 * level, so the tail holds only lines that were also printed.
 */
#include "engine/core/Log.h"

#include <cstdlib>
#include <deque>
#include <exception>
#include <iostream>
#include <mutex>

namespace vantrek {

namespace {
constexpr size_t kTailLines = 64;

// An unset or unrecognised value means info; the match is case-sensitive.
LogLevel LevelFromEnvironment() {
    const char* env = std::getenv("VANTREK_LOG");
    if (!env) return LogLevel::info;
    std::string v(env);
    if (v == "debug") return LogLevel::debug;
    if (v == "warning") return LogLevel::warning;
    if (v == "error") return LogLevel::error;
    if (v == "none") return LogLevel::none;
    return LogLevel::info;
}

struct LogState {
    LogLevel level = LevelFromEnvironment();
    std::deque<std::string> tail;
    Log::Observer observer;
    std::mutex mutex;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return "debug";
        case LogLevel::info:
            return "info";
        case LogLevel::warning:
            return "warning";
        case LogLevel::error:
            return "error";
        case LogLevel::none:
            break;
    }
    return "";
}
}  // namespace

// Rethrows to learn the type, so it must be called while an exception is being handled; otherwise
// `throw;` ends the program.
std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}

void Log::SetObserver(Observer observer) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.observer = std::move(observer);
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Runs with the mutex held, which is not recursive: an observer that logged would lock it
    // twice.
    if (s.observer) s.observer(level, line);
    if (level < s.level) return;
    std::string full = std::string("[") + LevelName(level) + "] " + std::string(line);
    std::cerr << full << '\n';
    s.tail.push_back(std::move(full));
    if (s.tail.size() > kTailLines) s.tail.pop_front();
}

std::string Log::Tail(int count) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::string out;
    // With 64 lines kept and a count of 10, start is 54; a count above the size starts at 0.
    size_t start = s.tail.size() > static_cast<size_t>(count) ? s.tail.size() - count : 0;
    for (size_t i = start; i < s.tail.size(); ++i)
        out += s.tail[i] + "\n";
    return out;
}

}  // namespace vantrek
