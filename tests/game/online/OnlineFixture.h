#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/web/WebClient.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/ScoreClient.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/TestHttpServer.h"

namespace vantrek::test {

// A session whose score server is a small local one: each script answers what the test put in
// `replies` (path → status and body; "Done" for the post and no rows by default), and every request is
// kept, so a test reads the forms the game sent.
class OnlineFixture : public GameStateFixture {
  protected:
    OnlineFixture() : OnlineFixture(std::chrono::seconds(5)) {}
    explicit OnlineFixture(std::chrono::seconds webTimeout);
    ~OnlineFixture() override;

    void Answer(const std::string& script, std::string body, int status = 200);
    // The form fields of every request to a script, in the order they came.
    std::vector<std::vector<std::pair<std::string, std::string>>> Forms(const std::string& script) const;
    // Runs frames of `step` seconds (sleeping a little between them, so the server's threads answer)
    // until `done` holds or `seconds` of game time have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10, double step = 0.05);
    // An opponent loader on an object of its own, as the loading scene's resources carry it.
    LoadListEnemy* Loader(const std::string& name = "ListResources");

    static constexpr const char* kPost = "/vantrek/PostScoreVantrek.php";
    static constexpr const char* kWorld = "/vantrek/GetScoreVantrek.php";
    static constexpr const char* kCountry = "/vantrek/GetScoreCountryVantrek.php";
    static constexpr const char* kMultiplayer = "/vantrek/GetDataMultiplayerVantrek.php";

    mutable std::mutex lock;
    std::map<std::string, TestHttpResponse> replies;
    TestHttpServer server;
};

}  // namespace vantrek::test
