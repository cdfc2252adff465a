/*
 * Runs the game's web traffic against a local server, so online tests need no network. The
 * constructor points the links in Modules at that server, whose handler looks up each path in
 * `replies`; tests change that map through Answer and read back the requests through Forms. Game
 * time moves only inside RunUntil.
 */
#include "tests/game/online/OnlineFixture.h"

#include <chrono>
#include <thread>

#include "game/session/Modules.h"

namespace vantrek::test {

OnlineFixture::OnlineFixture(std::chrono::seconds webTimeout)
    : server([this](const TestHttpRequest& request) {
          // Replies are looked up on the server's threads while the test may be changing them.
          std::lock_guard guard(lock);
          const auto found = replies.find(request.target);
          return found == replies.end() ? TestHttpResponse{200, "null"} : found->second;
      }) {
    // ScoreClient keeps state between tests, so it is cleared here and again on the way out.
    ScoreClient::Forget();
    world.AddSystem(std::make_unique<WebClient>(webTimeout));
    Modules::linkPost = server.Url(kPost);
    Modules::linkGet = server.Url(kWorld);
    Modules::linkGetCountry = server.Url(kCountry);
    Modules::linkGetDataMultiplayer = server.Url(kMultiplayer);
    Answer(kPost, "Done");
}

OnlineFixture::~OnlineFixture() {
    // Stopped first, so no request is still being answered during the rest of the teardown.
    server.Stop();
    ScoreClient::Forget();
}

void OnlineFixture::Answer(const std::string& script, std::string body, int status) {
    std::lock_guard guard(lock);
    replies[script] = TestHttpResponse{status, std::move(body)};
}

std::vector<std::vector<std::pair<std::string, std::string>>> OnlineFixture::Forms(
    const std::string& script) const {
    std::vector<std::vector<std::pair<std::string, std::string>>> forms;
    for (const TestHttpRequest& request : server.requests())
        if (request.target == script) forms.push_back(request.FormFields());
    return forms;
}

bool OnlineFixture::RunUntil(const std::function<bool()>& done, double seconds, double step) {
    for (double waited = 0; waited < seconds; waited += step) {
        if (done()) return true;
        world.Frame(step);
        // Real time for the server: 10 s of game time at 0.05 s a step is about 200 frames, or at
        // least 0.4 s of waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The last frame may have fulfilled the condition after the loop's check.
    return done();
}

LoadListEnemy* OnlineFixture::Loader(const std::string& name) {
    return world.CreateObject(name)->AddComponent<LoadListEnemy>();
}

}  // namespace vantrek::test
