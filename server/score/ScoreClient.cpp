#include "server/score/ScoreClient.h"

#include <boost/beast/http.hpp>
#include <cctype>

namespace vantrek::score {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

ScoreClient::ScoreClient(int port) : port_(port) {}

ScoreClient::~ScoreClient() = default;

HttpReply ScoreClient::Post(const std::string& path, const std::string& body) {
    return Send("POST", path, body);
}

HttpReply ScoreClient::Get(const std::string& path) {
    return Send("GET", path, "");
}

HttpReply ScoreClient::Send(const std::string& method, const std::string& path, const std::string& body,
                            const std::map<std::string, std::string>& headers) {
    http::request<http::string_body> request(http::string_to_verb(method), path, 11);
    request.set(http::field::host, "127.0.0.1");
    for (const auto& [name, value] : headers)
        request.set(name, value);
    // Set after the caller's headers, so on a POST this type replaces one passed in `headers`.
    if (method == "POST") request.set(http::field::content_type, "application/x-www-form-urlencoded");
    request.body() = body;
    // Derives the length header from the body, so it has to follow the body's assignment.
    request.prepare_payload();
    request.keep_alive(true);
    // A kept connection the server closed meanwhile fails on first use: one fresh attempt then.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!socket_) {
            socket_.emplace(io_);
            socket_->connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"),
                                           static_cast<unsigned short>(port_)));
            // Bytes left from the old connection would otherwise be read as the start of the next
            // reply.
            buffer_.clear();
            ++connections_;
        }
        boost::beast::error_code error;
        http::write(*socket_, request, error);
        http::response_parser<http::string_body> parser;
        parser.body_limit(1 << 26);
        parser.skip(method == "HEAD");  // the reply to HEAD announces a length but carries no body
        if (!error) http::read(*socket_, buffer_, parser, error);
        http::response<http::string_body>& response = parser.get();
        if (error) {
            // Without a socket the second pass connects afresh; an error there goes to the caller.
            socket_.reset();
            if (attempt == 0) continue;
            throw boost::system::system_error(error);
        }
        HttpReply reply;
        reply.status = static_cast<int>(response.result_int());
        reply.body = response.body();
        // Names are lowered so that lookups need not know the server's spelling; of a repeated
        // header the last value stays.
        for (const auto& field : response) {
            std::string name(field.name_string());
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            reply.headers[name] = std::string(field.value());
        }
        if (!response.keep_alive()) socket_.reset();
        return reply;
    }
    return {};
}

std::string ScoreClient::Form(const std::vector<std::pair<std::string, std::string>>& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto encode = [](const std::string& text) {
        std::string out;
        // The unsigned type keeps bytes above 0x7F positive, so c >> 4 stays within kHex. A ';'
        // (0x3B) becomes %3B and a space %20, not '+'.
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += encode(name) + '=' + encode(value);
    }
    return body;
}

std::string GamePost::Body() const {
    return ScoreClient::Form({{"table", "useVantrek"},
                              {"idUser", idUser},
                              {"name", name},
                              {"avatar", avatar},
                              {"score", std::to_string(score)},
                              {"country", country},
                              {"win", std::to_string(win)},
                              {"lose", std::to_string(lose)},
                              {"fail", std::to_string(fail)}});
}

}  // namespace vantrek::score
