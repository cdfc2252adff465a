#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace vantrek::score {

// One request as the access log records it.
struct AccessEntry {
    std::string remote;
    std::string method;
    std::string path;
    int status = 0;
    size_t bytes = 0;
    double milliseconds = 0;
    std::string device;  // DevicePseudonym of the idUser, or empty
};

// One JSON object a line per request. Device identifiers never appear: entries carry their pseudonym.
// Lines are buffered and written out by Flush (the server calls it a few times a second) and by every
// event line, so a busy server does not pay a system call per request.
class AccessLog {
  public:
    // "-" writes to standard output, "off" nowhere, anything else appends to that file.
    explicit AccessLog(const std::string& target);
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void Write(const AccessEntry& entry);
    // A line of the server's own (start, stop) in the same form.
    void Event(const std::string& event, const std::string& detail);
    void Flush();

  private:
    void WriteLine(const std::string& line, bool flush);

    std::mutex mutex_;
    std::FILE* out_ = nullptr;
    bool ownsFile_ = false;
};

// The first 12 hexadecimal digits of the identifier's SHA-256: the same device reads the same in every
// line, and the identifier cannot be read back.
std::string DevicePseudonym(const std::string& idUser);

}  // namespace vantrek::score
