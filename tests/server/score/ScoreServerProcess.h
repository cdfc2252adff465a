#pragma once

#include <sys/types.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrek::test {

// The real vantrek-score program on 127.0.0.1 at a free port, with its access log in a file. Stopped (and
// waited for) by its process id at the end if the test has not stopped it.
class ScoreServerProcess {
  public:
    // `database` is handed to --db; the other arguments follow.
    ScoreServerProcess(const std::filesystem::path& folder, std::string database,
                       std::vector<std::string> arguments = {});
    ~ScoreServerProcess();
    ScoreServerProcess(const ScoreServerProcess&) = delete;
    ScoreServerProcess& operator=(const ScoreServerProcess&) = delete;

    int port() const { return port_; }
    // SIGTERM; returns the exit status (-1 when it did not exit by itself).
    int Terminate();
    // SIGKILL, as a crash or a power cut would.
    void Kill();
    std::string AccessLog() const;
    std::string ErrorLog() const;

  private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

struct HttpReply {
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
};

// A blocking HTTP/1.1 client on one keep-alive connection, reconnecting when the server closed it.
class ScoreClient {
  public:
    explicit ScoreClient(int port);
    ~ScoreClient();

    HttpReply Post(const std::string& path, const std::string& body);
    HttpReply Get(const std::string& path);
    // The form fields URL-encoded in the order given.
    static std::string Form(const std::vector<std::pair<std::string, std::string>>& fields);
    // How many connections it had to open so far.
    int connections() const { return connections_; }

  private:
    HttpReply Send(const std::string& method, const std::string& path, const std::string& body);

    int port_;
    boost::asio::io_context io_;
    std::optional<boost::asio::ip::tcp::socket> socket_;
    boost::beast::flat_buffer buffer_;
    int connections_ = 0;
};

// A score post of the game's form, in the game's field order.
struct GamePost {
    std::string idUser;
    int64_t score = 0;
    std::string country = "Null";
    int win = 0, lose = 0, fail = 0;
    std::string name = "Null";
    std::string avatar = "Null";

    std::string Body() const;
};

inline constexpr const char* kPostPath = "/vantrek/PostScoreVantrek.php";
inline constexpr const char* kWorldPath = "/vantrek/GetScoreVantrek.php";
inline constexpr const char* kCountryPath = "/vantrek/GetScoreCountryVantrek.php";
inline constexpr const char* kMultiplayerPath = "/vantrek/GetDataMultiplayerVantrek.php";
inline constexpr const char* kMissionsPath = "/vantrek/GetMissions.php";
inline constexpr const char* kChallengePath = "/vantrek/GetChallenge.php";

}  // namespace vantrek::test
