/*
 * Serves the files of one folder. Resolve turns a request path into an existing file inside the
 * root or into nothing, which the caller sees as "no such file". Serve then chooses between the
 * file and a compressed twin beside it, sets the caching headers and answers with 304 or the
 * bytes. The root and the age are fixed at construction, so calls share no changing state.
 */
#include "server/score/StaticFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantrek::score {

namespace {

bool Accepts(const std::string& acceptEncoding, const std::string& coding) {
    std::istringstream in(acceptEncoding);
    std::string item;
    while (std::getline(in, item, ',')) {
        size_t start = item.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        // Cuts the name off at a space or semicolon: "gzip;q=0.5" gives "gzip". Without either,
        // the length is larger than the item and substr stops at its end.
        std::string name = item.substr(start, item.find_first_of(" ;", start) - start);
        // "q=0" refuses a coding, but it is also the start of "q=0.5", which accepts it; the
        // second search tells them apart.
        bool refused = item.find("q=0") != std::string::npos && item.find("q=0.") == std::string::npos;
        if (name == coding && !refused) return true;
    }
    return false;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Built from size and write time, so the content need not be read: 1200 bytes written at tick 55
// give "1200-55". The quotes are part of the header's value.
std::string ETag(const std::filesystem::path& file) {
    auto size = std::filesystem::file_size(file);
    auto written = std::filesystem::last_write_time(file).time_since_epoch().count();
    return "\"" + std::to_string(size) + "-" + std::to_string(written) + "\"";
}

}  // namespace

// The root is stored with its links resolved, because Resolve compares it part by part with
// resolved file paths.
StaticFiles::StaticFiles(std::filesystem::path root, int maxAge)
    : root_(std::filesystem::weakly_canonical(root)), maxAge_(maxAge) {
    if (!std::filesystem::is_directory(root_))
        throw std::runtime_error("no folder of files to serve at " + root.string());
}

std::string StaticFiles::ContentType(const std::filesystem::path& file) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".wav", "audio/wav"},
        {".ogg", "audio/ogg"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".txt", "text/plain; charset=utf-8"},
    };
    std::string extension = file.extension().string();
    for (const auto& [suffix, type] : kTypes) {
        if (extension == suffix) return type;
    }
    // Also the answer for endings in capitals, as the comparison is exact.
    return "application/octet-stream";
}

std::optional<std::filesystem::path> StaticFiles::Resolve(const std::string& path) const {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return std::nullopt;
    // The leading slash is dropped because joining an absolute path would replace the root.
    // Normalising folds "a/../b" into "b", so a ".." that remains climbs out of the folder:
    // "/a/../../x" becomes "../x" and is refused.
    std::filesystem::path relative = std::filesystem::path(path.substr(1)).lexically_normal();
    if (relative.empty() || relative == ".") relative = "index.html";
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    std::error_code error;
    std::filesystem::path file = std::filesystem::weakly_canonical(root_ / relative, error);
    if (error) return std::nullopt;
    // A link inside the folder may point anywhere: what it leads to must still be inside.
    auto [rootEnd, fileAt] = std::mismatch(root_.begin(), root_.end(), file.begin(), file.end());
    // The root must match to its last part. Whole parts are compared, not characters, so
    // "/srv/www2/x" does not count as inside "/srv/www". Folders are refused here too.
    if (rootEnd != root_.end() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<ServiceResponse> StaticFiles::Serve(const ServiceRequest& request) const {
    std::optional<std::filesystem::path> file = Resolve(request.path);
    if (!file) return std::nullopt;
    ServiceResponse response;
    response.headers.emplace_back("Content-Type", ContentType(*file));
    // Set for uncompressed replies too, so that a cache keeps the codings apart.
    response.headers.emplace_back("Vary", "Accept-Encoding");
    response.headers.emplace_back("Cache-Control", maxAge_ > 0 ? "public, max-age=" + std::to_string(maxAge_)
                                                               : std::string("no-cache"));
    std::filesystem::path sent = *file;
    // Brotli is preferred over gzip when both are accepted. For "app.js" the twin is "app.js.br";
    // nothing is compressed here, and Content-Type remains that of "app.js".
    for (const auto& [coding, suffix] : {std::pair{"br", ".br"}, std::pair{"gzip", ".gz"}}) {
        std::filesystem::path twin = file->string() + suffix;
        std::error_code error;
        if (Accepts(request.acceptEncoding, coding) && std::filesystem::is_regular_file(twin, error)) {
            response.headers.emplace_back("Content-Encoding", coding);
            sent = twin;
            break;
        }
    }
    // Taken from the file that is sent, so a rewritten twin changes the tag even if the plain file
    // did not.
    std::string tag = ETag(sent);
    response.headers.emplace_back("ETag", tag);
    if (request.ifNoneMatch == tag) {
        response.status = 304;
        return response;
    }
    std::optional<std::string> bytes = ReadFile(sent);
    // The file may have gone or become unreadable since Resolve; the headers built so far are then
    // dropped.
    if (!bytes) return std::nullopt;
    response.body = std::move(*bytes);
    return response;
}

}  // namespace vantrek::score
