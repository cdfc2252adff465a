#pragma once

#include <chrono>
#include <functional>
#include <optional>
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
#include "server/score/ServiceMessages.h"
#include "server/score/StaticFiles.h"

namespace vantrek::score {

struct ServiceSettings {
    std::string basePath;  // "" or "/games": put before every endpoint's path
    std::set<std::string> tables{"useVantrek"};
    double addressRate = 200, addressBurst = 400;  // every request, per client address
    double deviceRate = 2, deviceBurst = 20;       // score posts, per idUser
    std::set<std::string> corsOrigins;             // origins whose pages may read the replies; "*" any
    std::string staticRoot;                        // the browser build's folder; empty serves no files
    int staticMaxAge = 0;                          // seconds browsers may keep those files unchecked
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
    // The answer a request gets whatever its body holds, when its method and path alone refuse it; none
    // when the body is needed. The transport asks before it reads a body the client holds back until
    // told to go on (Expect: 100-continue).
    std::optional<ServiceResponse> RefuseBeforeBody(const ServiceRequest& head) const;

  private:
    enum class Endpoint { post, world, country, multiplayer, missions, challenge, health, unknown };
    Endpoint EndpointOf(const std::string& path) const;
    static std::optional<ServiceResponse> RefusedByMethodOrPath(const std::string& method, Endpoint endpoint);
    bool ServesFile(const std::string& method, Endpoint endpoint) const;
    ServiceResponse List(Endpoint endpoint, const FormFields& fields);
    std::string ReadList(Endpoint endpoint, const ListQuery& query);
    ServiceResponse Offer(Endpoint endpoint, const FormFields& fields);
    ServiceResponse Health();
    void Post(ScorePost post, Reply reply);
    void Route(const ServiceRequest& request, Reply reply);
    void AllowOrigin(const std::string& origin, const std::string& method, ServiceResponse& response) const;

    ScoreStore& store_;
    CommitQueue& commits_;
    ServiceSettings settings_;
    Clock clock_;
    RateLimiter addressLimit_;
    RateLimiter deviceLimit_;
    ListCache lists_;
    std::optional<StaticFiles> files_;
};

}  // namespace vantrek::score
