#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace vantrek {

enum class LogLevel { debug = 0, info = 1, warning = 2, error = 3, none = 4 };

// The game's diagnostic lines. Everything goes to standard error, so the simulator's standard
// output carries nothing but protocol answers. The tail is kept for an on-screen overlay.
// What the exception being handled says; for `catch (...)` blocks that report and go on.
std::string DescribeCurrentException();

class Log {
  public:
    template <class... Args>
    static void Debug(const Args&... args) {
        Write(LogLevel::debug, Join(args...));
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Write(LogLevel::info, Join(args...));
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        Write(LogLevel::warning, Join(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::error, Join(args...));
    }

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static void Write(LogLevel level, std::string_view line);
    // The last lines written, oldest first, at most `count`.
    static std::string Tail(int count);

    // Sees every line, whatever the level written out, one line at a time (the test suite counts
    // errors with it). It must not log itself. An empty function removes it.
    using Observer = std::function<void(LogLevel level, std::string_view line)>;
    static void SetObserver(Observer observer);

  private:
    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

}  // namespace vantrek
