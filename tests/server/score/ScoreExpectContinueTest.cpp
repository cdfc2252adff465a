// Clients that hold a body back until the server says to go on ("Expect: 100-continue", as curl does for
// larger bodies), against the real server on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/ScoreServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace vantrek::test {
namespace {

// One connection that writes raw bytes and reads what the server answers, each read bounded by a
// time-out so that a server that waits for the body shows as no answer instead of a hung test.
class RawConnection {
  public:
    // A constructor cannot return a result and gtest's ASSERT macros cannot be used in one, so the
    // outcome is kept in connected_ for the test to check. If the socket could not be created,
    // connect fails on the descriptor -1 and connected_ stays false.
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(socket_); }
    // The destructor closes the descriptor, so a copy would close the same number a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    // Returns void because ASSERT_EQ needs that. A failed assertion leaves this function only, and
    // the calling test runs on.
    void Send(const std::string& bytes) const {
        // With MSG_NOSIGNAL, a connection the server has closed makes send return an error instead
        // of raising SIGPIPE, which would end the whole test program.
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }

    // The next answer's head (up to its blank line) and the body its Content-Length gives; empty when
    // nothing whole came within `wait`.
    std::string ReadAnswer(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        // One deadline covers the whole answer, so bytes arriving in small pieces do not extend
        // the wait.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (true) {
            const std::size_t head = pending_.find("\r\n\r\n");
            if (head != std::string::npos) {
                // The 4 is the blank line's "\r\n\r\n". A bare "HTTP/1.1 100 Continue" is 21
                // characters and has no length field, so whole is 21 + 4 + 0 = 25.
                const std::size_t whole = head + 4 + BodyLength(pending_.substr(0, head));
                if (pending_.size() >= whole) {
                    std::string answer = pending_.substr(0, whole);
                    // Only this answer is taken out. If the interim and final answers arrive in
                    // one recv, the second stays in pending_ for the next call.
                    pending_.erase(0, whole);
                    return answer;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{socket_, POLLIN, 0};
            // The sign is checked before poll because a negative time-out would make poll wait
            // without limit. A poll result of 0 means the time ran out.
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
            char bytes[4096];
            const ssize_t got = ::recv(socket_, bytes, sizeof bytes, 0);
            // 0 means the server closed its side, a negative value an error. A partly received
            // answer is reported as empty too.
            if (got <= 0) return {};
            pending_.append(bytes, static_cast<std::size_t>(got));
        }
    }

  private:
    // The field name is matched with exactly this spelling and one space, 16 characters in all.
    // stoul stops at the "\r" after the digits, and a head without the field counts as having no
    // body.
    static std::size_t BodyLength(const std::string& head) {
        const std::size_t field = head.find("Content-Length: ");
        return field == std::string::npos ? 0 : std::stoul(head.substr(field + 16));
    }

    int socket_;
    bool connected_ = false;
    std::string pending_;
};

// An empty answer, from a time-out or a closed connection, gives an empty string, so the
// comparison in the test fails instead of throwing.
std::string StatusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

std::string Body(const std::string& answer) {
    const std::size_t head = answer.find("\r\n\r\n");
    return head == std::string::npos ? "" : answer.substr(head + 4);
}

// Builds the head alone. The length is only announced here, so a caller can declare a body and
// send it later or not at all.
std::string Head(const std::string& method, const std::string& path, const std::string& expect,
                 std::size_t length) {
    return method + " " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Expect: " +
           expect + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// Each test gets its own folder, database and server process. The folder is declared first because
// the server is built from its path, and it is destroyed last, after the server has been stopped.
class ScoreExpectContinue : public testing::Test {
  protected:
    TempDirectory folder;
    ScoreServerProcess server{folder.path(), (folder.path() / "s.sqlite").string()};
};

TEST_F(ScoreExpectContinue, AnAcceptableRequestIsToldToGoOnAndAnsweredOnTheSameConnection) {
    const std::string body = "table=useVantrek&limit=30";
    // Both spellings must work: the expectation is compared without regard to case.
    for (const char* expect : {"100-continue", "100-Continue"}) {
        RawConnection connection(server.port());
        ASSERT_TRUE(connection.connected());
        connection.Send(Head("POST", "/vantrek/GetScoreVantrek.php", expect, body.size()));
        // This read has to come before the body is sent; otherwise the test could not tell whether
        // the server asked for it.
        EXPECT_EQ(StatusLine(connection.ReadAnswer()), "HTTP/1.1 100 Continue")
            << expect << ": the body is held back until the server says to go on";
        connection.Send(body);
        const std::string answer = connection.ReadAnswer();
        EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK") << expect;
        // No score was posted to this new database, and the list is then answered as the text
        // null.
        EXPECT_EQ(Body(answer), "null") << expect;

        // Keep-alive: the next request on the connection is served too.
        connection.Send(Head("POST", "/vantrek/GetScoreVantrek.php", expect, body.size()));
        EXPECT_EQ(StatusLine(connection.ReadAnswer()), "HTTP/1.1 100 Continue") << expect;
        connection.Send(body);
        EXPECT_EQ(Body(connection.ReadAnswer()), "null") << expect;
    }
}

// Each refusal can be decided from the head alone. No body is ever sent here, so a server that
// waited for one would give an empty answer after five seconds and fail the status check.
TEST_F(ScoreExpectContinue, ARequestRefusedWhateverItsBodyGetsItsFinalStatusInsteadOfContinue) {
    struct Case {
        const char* what;
        std::string method, path, expect;
        std::size_t length;
        std::string status;
    };
    const Case cases[] = {
        {"unknown path", "POST", "/vantrek/Other.php", "100-continue", 20, "HTTP/1.1 404 Not Found"},
        {"a list read by GET", "GET", "/vantrek/GetScoreVantrek.php", "100-continue", 20,
         "HTTP/1.1 405 Method Not Allowed"},
        {"body over the limit", "POST", "/vantrek/PostScoreVantrek.php", "100-continue", 9000,
         "HTTP/1.1 413 Payload Too Large"},
        {"an expectation the server does not know", "POST", "/vantrek/GetScoreVantrek.php", "fast-please", 20,
         "HTTP/1.1 417 Expectation Failed"},
    };
    for (const Case& c : cases) {
        // A new connection for each case, since the refusal before it ended its own.
        RawConnection connection(server.port());
        ASSERT_TRUE(connection.connected()) << c.what;
        connection.Send(Head(c.method, c.path, c.expect, c.length));
        const std::string answer = connection.ReadAnswer();
        EXPECT_EQ(StatusLine(answer), c.status) << c.what;
        EXPECT_NE(answer.find("Connection: close"), std::string::npos)
            << c.what << ": the body held back is never read, so the connection ends";
    }
}

}  // namespace
}  // namespace vantrek::test
