#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The client side of the game's contract for tests, benchmarks and tools (the game itself goes through
// the engine's web client).
namespace vantrek::score {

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
    // Any method, with extra request headers.
    HttpReply Send(const std::string& method, const std::string& path, const std::string& body,
                   const std::map<std::string, std::string>& headers = {});
    // The form fields URL-encoded in the order given.
    static std::string Form(const std::vector<std::pair<std::string, std::string>>& fields);
    // How many connections it had to open so far.
    int connections() const { return connections_; }

  private:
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

namespace paths {
inline constexpr const char* kPostPath = "/vantrek/PostScoreVantrek.php";
inline constexpr const char* kWorldPath = "/vantrek/GetScoreVantrek.php";
inline constexpr const char* kCountryPath = "/vantrek/GetScoreCountryVantrek.php";
inline constexpr const char* kMultiplayerPath = "/vantrek/GetDataMultiplayerVantrek.php";
inline constexpr const char* kMissionsPath = "/vantrek/GetMissions.php";
inline constexpr const char* kChallengePath = "/vantrek/GetChallenge.php";

}  // namespace paths

}  // namespace vantrek::score
