#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/score/CommitQueue.h"
#include "server/score/FormParser.h"
#include "server/score/ListCache.h"
#include "server/score/RateLimiter.h"
#include "server/score/ScoreRequests.h"
#include "server/score/ScoreStore.h"

namespace vantrek::score {

struct ServiceRequest {
    std::string method;
    std::string path;  // without the query
    std::string body;
    std::string remote;  // the client's address
};

struct ServiceResponse {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string device;  // pseudonym for the access log, when the request named a device
};

struct ServiceSettings {
    std::string basePath;  // "" or "/games": put before every endpoint's path
    std::set<std::string> tables{"useVantrek"};
    double addressRate = 200, addressBurst = 400;  // every request, per client address
    double deviceRate = 2, deviceBurst = 20;       // score posts, per idUser
};

// The endpoints the game calls, independent of the HTTP transport: form POSTs in, plain text out.
class ScoreService {
  public:
    using Reply = std::function<void(ServiceResponse)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    ScoreService(ScoreStore& store, CommitQueue& commits, ServiceSettings settings,
                 Clock clock = std::chrono::system_clock::now);

    // Answers at once, or for a score post once it is committed (then on the committing thread).
    void Handle(const ServiceRequest& request, Reply reply);

  private:
    enum class Endpoint { post, world, country, multiplayer, missions, challenge, health, unknown };
    Endpoint Route(const std::string& path) const;
    ServiceResponse List(Endpoint endpoint, const FormFields& fields);
    std::string ReadList(Endpoint endpoint, const ListQuery& query);
    ServiceResponse Offer(Endpoint endpoint, const FormFields& fields);
    ServiceResponse Health();
    void Post(ScorePost post, Reply reply);

    ScoreStore& store_;
    CommitQueue& commits_;
    ServiceSettings settings_;
    Clock clock_;
    RateLimiter addressLimit_;
    RateLimiter deviceLimit_;
    ListCache lists_;
};

}  // namespace vantrek::score
