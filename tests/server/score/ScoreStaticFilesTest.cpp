// The browser build's files and cross-origin calls, from the same address as the scores.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ScoreServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {
namespace {

// The parent folders come first because ofstream does not create them. The temporary stream is
// closed at the end of the statement, so the bytes are on file before the server starts.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Gives each test a small site and a running server for it. The order of the members matters: site
// is built from folder, and since members are destroyed in reverse, the client and the server are
// gone before the folder is removed. The server is optional because it may start only after SetUp
// has written the files.
class ScoreStaticFiles : public testing::Test {
  protected:
    void SetUp() override {
        Write(site / "index.html", "<html>game</html>");
        Write(site / "game.js", "plain js");
        Write(site / "game.js.gz", "gzip js");
        // The length is given because the text begins with a zero byte; without it the string
        // would end there and be empty.
        Write(site / "game.wasm", std::string("\0asm wasm", 9));
        // The twins hold different plain text instead of real compressed data, so the body of a
        // reply tells which file was served. The script has only a .gz twin and the wasm only a
        // .br one, which leaves a missing twin to test for each.
        Write(site / "game.wasm.br", "brotli wasm");
        Write(site / "data" / "level.json", "{}");
        // The secret lies one level above the site, reachable only by leaving it: through ".." or
        // through the link placed inside the site.
        Write(folder.path() / "secret.txt", "not for the web");
        std::filesystem::create_symlink(folder.path() / "secret.txt", site / "link-out.txt");
        server.emplace(folder.path(), (folder.path() / "s.sqlite").string(),
                       std::vector<std::string>{"--static", site.string(), "--cors-origins",
                                                "https://play.example,http://localhost:8000"});
        client.emplace(server->port());
    }

    TempDirectory folder;
    std::filesystem::path site = folder.path() / "site";
    std::optional<ScoreServerProcess> server;
    std::optional<ScoreClient> client;
};

struct FileCase {
    std::string path;
    std::string acceptEncoding;
    int status;
    std::string body;
    std::string contentType;
    std::string contentEncoding;
};

TEST_F(ScoreStaticFiles, FilesGoOutWithTheirTypeAndTheirPrecompressedTwinWhenAccepted) {
    // An encoding counts only if the client accepts it and the twin exists: "br" for the script
    // finds no .br file and gets the plain one, and "br;q=0, gzip" for the wasm rules out its only
    // twin. The query after '?' plays no part in finding the file. Paths that climb out, also when
    // written as %2e%2e, the link, and a bare folder all get the same 404 as a missing file.
    const FileCase cases[] = {
        {"/", "", 200, "<html>game</html>", "text/html; charset=utf-8", ""},
        {"/index.html", "gzip, br", 200, "<html>game</html>", "text/html; charset=utf-8", ""},
        {"/game.js", "", 200, "plain js", "text/javascript; charset=utf-8", ""},
        {"/game.js", "gzip, deflate", 200, "gzip js", "text/javascript; charset=utf-8", "gzip"},
        {"/game.js", "br", 200, "plain js", "text/javascript; charset=utf-8", ""},
        {"/game.wasm", "gzip, deflate, br", 200, "brotli wasm", "application/wasm", "br"},
        {"/game.wasm", "br;q=0, gzip", 200, std::string("\0asm wasm", 9), "application/wasm", ""},
        {"/data/level.json?v=3", "", 200, "{}", "application/json", ""},
        {"/missing.js", "", 404, "not found", "text/plain; charset=utf-8", ""},
        {"/../secret.txt", "", 404, "not found", "text/plain; charset=utf-8", ""},
        {"/data/../../secret.txt", "", 404, "not found", "text/plain; charset=utf-8", ""},
        {"/%2e%2e/secret.txt", "", 404, "not found", "text/plain; charset=utf-8", ""},
        {"/link-out.txt", "", 404, "not found", "text/plain; charset=utf-8", ""},
        {"/data", "", 404, "not found", "text/plain; charset=utf-8", ""},
    };
    for (const FileCase& c : cases) {
        std::map<std::string, std::string> headers;
        // No header at all is a different request from an empty one, so it is sent only when the
        // case names an encoding.
        if (!c.acceptEncoding.empty()) headers["Accept-Encoding"] = c.acceptEncoding;
        HttpReply reply = client->Send("GET", c.path, "", headers);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << c.acceptEncoding;
        EXPECT_EQ(reply.body, c.body) << c.path << " " << c.acceptEncoding;
        EXPECT_EQ(reply.headers["content-type"], c.contentType) << c.path;
        // Looking up an absent header in the map gives an empty string, so "" in a case means that
        // the reply must not carry the header.
        EXPECT_EQ(reply.headers["content-encoding"], c.contentEncoding) << c.path << " " << c.acceptEncoding;
    }
}

TEST_F(ScoreStaticFiles, BrowsersRevalidateAndAHeadAnnouncesTheLength) {
    // "no-cache" lets a browser keep the file but makes it ask again before each use. Sending the
    // ETag back then costs only an empty 304 while the file is unchanged.
    HttpReply first = client->Get("/game.wasm");
    EXPECT_EQ(first.headers["cache-control"], "no-cache");
    EXPECT_EQ(first.headers["vary"], "Accept-Encoding");
    ASSERT_FALSE(first.headers["etag"].empty());
    HttpReply again = client->Send("GET", "/game.wasm", "", {{"If-None-Match", first.headers["etag"]}});
    EXPECT_EQ(again.status, 304);
    EXPECT_EQ(again.body, "");
    HttpReply head = client->Send("HEAD", "/game.wasm", "");
    EXPECT_EQ(head.status, 200);
    // The request accepts no encoding, so this is the length of the plain file, 9 bytes, and not
    // the 11 of its brotli twin.
    EXPECT_EQ(head.headers["content-length"], "9");
    EXPECT_EQ(head.body, "");
    // The connection is still good after a HEAD: the scores answer on it.
    EXPECT_EQ(client->Post(kWorldPath, "table=useVantrek&limit=30").body, "null");
    // One connection for all five requests shows that neither the 304 nor the HEAD reply made the
    // client reconnect.
    EXPECT_EQ(client->connections(), 1);
}

TEST_F(ScoreStaticFiles, OnlyConfiguredOriginsMayReadTheReplies) {
    HttpReply allowed =
        client->Send("POST", kWorldPath, "table=useVantrek&limit=30", {{"Origin", "https://play.example"}});
    EXPECT_EQ(allowed.body, "null");
    EXPECT_EQ(allowed.headers["access-control-allow-origin"], "https://play.example");
    // The reply differs by origin, so a cache must not hand one origin's copy to another.
    EXPECT_EQ(allowed.headers["vary"], "Origin");

    HttpReply other =
        client->Send("POST", kWorldPath, "table=useVantrek&limit=30", {{"Origin", "https://evil.example"}});
    // The browser enforces the rule: without this header it keeps the reply from the calling page.
    EXPECT_EQ(other.headers.count("access-control-allow-origin"), 0u);

    // The preflight a browser sends before some cross-origin calls. It uses the second configured
    // origin, which shows that the comma-separated list is split and that only the matching entry
    // is sent back.
    HttpReply preflight =
        client->Send("OPTIONS", kPostPath, "",
                     {{"Origin", "http://localhost:8000"}, {"Access-Control-Request-Method", "POST"}});
    EXPECT_EQ(preflight.status, 204);
    EXPECT_EQ(preflight.headers["access-control-allow-origin"], "http://localhost:8000");
    EXPECT_EQ(preflight.headers["access-control-allow-methods"], "POST, GET, OPTIONS");
    EXPECT_EQ(preflight.headers["access-control-allow-headers"], "Content-Type");
}

TEST(ScoreStaticFolder, AMissingFolderStopsTheStartWithTheReason) {
    TempDirectory folder;
    // The exception leaves the constructor, so no object exists afterwards and no destructor runs
    // for it.
    EXPECT_THROW(ScoreServerProcess(folder.path(), (folder.path() / "s.sqlite").string(),
                                    {"--static", (folder.path() / "nowhere").string()}),
                 std::runtime_error);
}

}  // namespace
}  // namespace vantrek::test
