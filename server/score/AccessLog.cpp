/*
 * Turns requests and events into lines of JSON stamped with UTC time and appends them to a stdio
 * stream. The text is built before `mutex_` is taken, so threads wait for each other only while
 * copying or flushing. `out_` is set once in the constructor; when it stays null, every public
 * call returns without doing anything.
 */
#include "server/score/AccessLog.h"

#include <openssl/sha.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Json.h"

namespace vantrek::score {

namespace {

std::string UtcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    // The remainder keeps the part below a second: 1700000000123 ms gives 123, printed after the
    // whole seconds.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm utc{};
    // The _r form fills the caller's struct; gmtime shares a static one between threads.
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace

AccessLog::AccessLog(const std::string& target) {
    if (target == "off") return;
    if (target == "-") {
        out_ = stdout;
    } else {
        out_ = std::fopen(target.c_str(), "a");
        if (!out_) throw std::runtime_error("cannot open the access log " + target);
        ownsFile_ = true;
    }
    // Must come before the first output on the stream. Full buffering with 65536 bytes also keeps
    // a terminal from flushing at each newline.
    std::setvbuf(out_, nullptr, _IOFBF, 1 << 16);
}

AccessLog::~AccessLog() {
    Flush();
    // Standard output belongs to the process, so it is flushed but not closed.
    if (ownsFile_) std::fclose(out_);
}

void AccessLog::Write(const AccessEntry& entry) {
    if (!out_) return;
    Json line{{"time", UtcNow()},        {"remote", entry.remote}, {"method", entry.method},
              {"path", entry.path},      {"status", entry.status}, {"bytes", entry.bytes},
              {"ms", entry.milliseconds}};
    // The key is left out, not written empty, when a request has no device.
    if (!entry.device.empty()) line["device"] = entry.device;
    // Paths come from outside: invalid UTF-8 is written replaced rather than failing the request.
    WriteLine(line.dump(-1, ' ', false, Json::error_handler_t::replace), false);
}

void AccessLog::Event(const std::string& event, const std::string& detail) {
    if (!out_) return;
    WriteLine(Json{{"time", UtcNow()}, {"event", event}, {"detail", detail}}.dump(), true);
}

void AccessLog::Flush() {
    if (!out_) return;
    std::lock_guard lock(mutex_);
    std::fflush(out_);
}

void AccessLog::WriteLine(const std::string& line, bool flush) {
    // Held over both calls, so another thread's line cannot land between the text and its newline.
    std::lock_guard lock(mutex_);
    std::fputs(line.c_str(), out_);
    std::fputc('\n', out_);
    if (flush) std::fflush(out_);
}

std::string DevicePseudonym(const std::string& idUser) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(idUser.data()), idUser.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 6; ++i) {
        // High four bits first, as hexadecimal is usually written: a byte of 0x3f adds '3' and
        // then 'f', so six bytes make twelve digits.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace vantrek::score
