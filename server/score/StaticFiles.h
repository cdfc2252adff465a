#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/score/ServiceMessages.h"

namespace vantrek::score {

// The browser build's files, so that one address carries the game and its scores. Only files inside the
// folder are served (no "..", no link leading out); a precompressed twin (".br", ".gz") goes out when the
// browser accepts it; every reply has an ETag, and a browser that has the file gets 304.
class StaticFiles {
  public:
    // `maxAge` seconds of Cache-Control; 0 asks browsers to check again each time (file names without a
    // content hash could otherwise leave a page with a stale program).
    StaticFiles(std::filesystem::path root, int maxAge);

    // The reply for a GET or HEAD of `path`, or nothing when no file of the folder answers to it. The path
    // is taken as sent, escapes undecoded, so "%2e%2e" is a name and never "..".
    std::optional<ServiceResponse> Serve(const ServiceRequest& request) const;

    static std::string ContentType(const std::filesystem::path& file);

  private:
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;

    std::filesystem::path root_;
    int maxAge_;
};

}  // namespace vantrek::score
