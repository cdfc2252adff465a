#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/SocialNetwork.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek::test {

// A small social network on 127.0.0.1 for tests: the Graph-style JSON service (token exchange with its
// proof-key check, "/me", pictures, game scores) and its sign-in, share and invitation pages, which send
// the browser back to the game's redirect address with the answer the test chose. Browser() opens pages
// as the player's browser would (following that redirect); a program outside the test (the simulator)
// gets the same from any browser stand-in that fetches the address.
class FakeGraphService {
  public:
    struct Friend {
        std::string id;
        std::string name;
    };

    static constexpr const char* appId = "424242";
    static constexpr const char* accessToken = "EAAtok3n.secret-value_42";
    static constexpr const char* code = "one-time-code";

    FakeGraphService();

    // The settings a SocialNetwork needs to talk to this service.
    SocialNetworkSettings NetworkSettings(double roundTripSeconds = 30) const;
    // Opens pages as the player's browser; the answers below decide what comes back.
    SocialNetwork::Browser Browser();

    // The query a page (path "/dialog/oauth", "/dialog/feed", "/dialog/apprequests") sends back to the
    // game; the state is added. Empty: the player never comes back. The sign-in answers with the code.
    void SetAnswer(const std::string& page, const std::string& query);
    // Every page opened through Browser(), as addresses.
    std::vector<std::string> opened;

    // The player and what the service stores.
    std::string userId = "1001";
    std::string firstName = "Anna";
    void SetFriends(std::vector<Friend> friends);
    // user id → stored game score; a user missing has none.
    void SetScore(const std::string& user, int score);
    void ForgetScore(const std::string& user);
    std::map<std::string, int> scores() const;
    // Replies the service breaks on purpose: a path prefix → HTTP status.
    void FailPath(const std::string& prefix, int status);

    std::vector<TestHttpRequest> requests() const { return server.requests(); }
    // A field of an address's query, "<missing>" when it has none of that name.
    static std::string QueryField(const std::string& url, const std::string& name);
    // Requests that came for a path starting with `prefix`.
    std::vector<TestHttpRequest> RequestsFor(const std::string& prefix) const;

  private:
    TestHttpResponse Handle(const TestHttpRequest& request);
    TestHttpResponse Scores(const std::string& owner) const;
    TestHttpResponse Dialog(const std::string& page,
                            const std::vector<std::pair<std::string, std::string>>& query);

    mutable std::mutex mutex;
    std::vector<Friend> friends;
    std::map<std::string, int> stored;
    std::map<std::string, int> failures;
    std::map<std::string, std::string> answers;
    std::string challenge;
    std::string redirect;
    TestHttpServer server;
};

}  // namespace vantrek::test
