/*
 * Answers the game's HTTP requests from a ScoreStore and a CommitQueue. Handle wraps the reply so
 * that origin headers are added last; Route then applies the address limit, settles OPTIONS, files
 * and refusals, parses the form and passes it to Post, List or Offer. An accepted post is answered
 * from the queue's callback, which also invalidates the cached lists that List reads and fills.
 * Bad fields travel as InvalidRequest and storage failures as StoreError, which become 400 and
 * 503.
 */
#include "server/score/ScoreService.h"

#include "engine/core/Log.h"
#include "server/score/AccessLog.h"
#include "server/score/ListReply.h"
#include "server/score/OfferCatalogue.h"
#include "server/score/ScoreRequests.h"

namespace vantrek::score {

namespace {

ServiceResponse Text(int status, std::string body) {
    return ServiceResponse{status, std::move(body), {}, {}};
}

ServiceResponse TooMany(std::chrono::seconds retryAfter) {
    ServiceResponse response = Text(429, "too many requests");
    // At least 1, because a wait of 0 seconds would invite an immediate retry.
    response.headers.emplace_back("Retry-After", std::to_string(std::max<int64_t>(1, retryAfter.count())));
    return response;
}

// The cause goes to the log alone; the client gets a general text and a hint to retry after a
// second.
ServiceResponse Unavailable(const std::exception& error) {
    Log::Error("score: storage: ", error.what());
    ServiceResponse response = Text(503, "storage unavailable");
    response.headers.emplace_back("Retry-After", "1");
    return response;
}

}  // namespace

// The limits are built from settings_ because the parameter has been moved from by then. Members
// are initialised in the order the class declares them, so settings_ has to stand before both
// limits there.
ScoreService::ScoreService(ScoreStore& store, CommitQueue& commits, ServiceSettings settings, Clock clock)
    : store_(store),
      commits_(commits),
      settings_(std::move(settings)),
      clock_(std::move(clock)),
      addressLimit_(settings_.addressRate, settings_.addressBurst),
      deviceLimit_(settings_.deviceRate, settings_.deviceBurst) {
    if (!settings_.staticRoot.empty()) files_.emplace(settings_.staticRoot, settings_.staticMaxAge);
}

ScoreService::Endpoint ScoreService::EndpointOf(const std::string& path) const {
    static const std::pair<const char*, Endpoint> kPaths[] = {
        {"/vantrek/PostScoreVantrek.php", Endpoint::post},
        {"/vantrek/GetScoreVantrek.php", Endpoint::world},
        {"/vantrek/GetScoreCountryVantrek.php", Endpoint::country},
        {"/vantrek/GetDataMultiplayerVantrek.php", Endpoint::multiplayer},
        {"/vantrek/GetMissions.php", Endpoint::missions},
        {"/vantrek/GetChallenge.php", Endpoint::challenge},
        {"/health", Endpoint::health},
    };
    // With the base "/games", "/games/health" leaves "/health", which matches, whereas plain
    // "/health" is unknown. An empty base is a prefix of every path. The rest is compared exactly,
    // so "/health/" is unknown too.
    if (!path.starts_with(settings_.basePath)) return Endpoint::unknown;
    std::string_view rest = std::string_view(path).substr(settings_.basePath.size());
    for (const auto& [suffix, endpoint] : kPaths) {
        if (rest == suffix) return endpoint;
    }
    return Endpoint::unknown;
}

void ScoreService::Handle(const ServiceRequest& request, Reply reply) {
    // A post is answered after Handle has returned: the reply keeps its own copies.
    Route(request, [this, origin = request.origin, method = request.method,
                    reply = std::move(reply)](ServiceResponse response) {
        AllowOrigin(origin, method, response);
        reply(std::move(response));
    });
}

void ScoreService::AllowOrigin(const std::string& origin, const std::string& method,
                               ServiceResponse& response) const {
    if (origin.empty()) return;
    // Set even for an origin that is then not allowed: the headers depend on the origin, and a
    // cache must not hand one origin's copy to another.
    response.headers.emplace_back("Vary", "Origin");
    if (!settings_.corsOrigins.contains("*") && !settings_.corsOrigins.contains(origin)) return;
    response.headers.emplace_back("Access-Control-Allow-Origin", origin);
    if (method == "OPTIONS") {
        response.headers.emplace_back("Access-Control-Allow-Methods", "POST, GET, OPTIONS");
        response.headers.emplace_back("Access-Control-Allow-Headers", "Content-Type");
        response.headers.emplace_back("Access-Control-Max-Age", "86400");
    }
}

// An empty result means the request may go on. Reading a list is a POST as well; only health takes
// GET and HEAD.
std::optional<ServiceResponse> ScoreService::RefusedByMethodOrPath(const std::string& method,
                                                                   Endpoint endpoint) {
    if (endpoint == Endpoint::unknown) return Text(404, "not found");
    const bool health = endpoint == Endpoint::health;
    if (health ? method == "GET" || method == "HEAD" : method == "POST") return std::nullopt;
    ServiceResponse response = Text(405, "method not allowed");
    response.headers.emplace_back("Allow", health ? "GET, HEAD" : "POST");
    return response;
}

// A path that names an endpoint is never looked up as a file, so a GET on a score list gets 405
// even with a static root.
bool ScoreService::ServesFile(const std::string& method, Endpoint endpoint) const {
    return endpoint == Endpoint::unknown && files_ && (method == "GET" || method == "HEAD");
}

// Needs only the request's head and spends no rate limit tokens. OPTIONS and file requests pass,
// since Route decides those. The origin headers are added here because this answer does not go
// through Handle.
std::optional<ServiceResponse> ScoreService::RefuseBeforeBody(const ServiceRequest& head) const {
    const Endpoint endpoint = EndpointOf(head.path);
    if (head.method == "OPTIONS" || ServesFile(head.method, endpoint)) return std::nullopt;
    std::optional<ServiceResponse> refused = RefusedByMethodOrPath(head.method, endpoint);
    if (refused) AllowOrigin(head.origin, head.method, *refused);
    return refused;
}

void ScoreService::Route(const ServiceRequest& request, Reply reply) {
    std::chrono::seconds retryAfter{};
    // Comes first, so files, health checks, OPTIONS and unknown paths use up the address's tokens
    // too.
    if (!addressLimit_.Allow(request.remote, RateLimiter::Clock::now(), retryAfter))
        return reply(TooMany(retryAfter));
    Endpoint endpoint = EndpointOf(request.path);
    if (request.method == "OPTIONS") return reply(Text(endpoint == Endpoint::unknown ? 404 : 204, ""));
    if (ServesFile(request.method, endpoint)) {
        // Without a file the request falls through to the refusal below, which answers 404.
        if (std::optional<ServiceResponse> file = files_->Serve(request)) return reply(std::move(*file));
    }
    if (std::optional<ServiceResponse> refused = RefusedByMethodOrPath(request.method, endpoint))
        return reply(std::move(*refused));
    if (endpoint == Endpoint::health) return reply(Health());
    std::optional<FormFields> fields = ParseForm(request.body);
    if (!fields) return reply(Text(400, "bad request: the body is not a web form"));
    try {
        if (endpoint == Endpoint::post) {
            // Read before the reply is handed on (in its own statement: the order in which arguments are
            // evaluated is open), so that a refused post is still answered here.
            ScorePost post = ReadPost(*fields, settings_.tables);
            return Post(std::move(post), std::move(reply));
        }
        if (endpoint == Endpoint::missions || endpoint == Endpoint::challenge)
            return reply(Offer(endpoint, *fields));
        return reply(List(endpoint, *fields));
    } catch (const InvalidRequest& error) {
        return reply(Text(400, std::string("bad request: ") + error.what()));
    } catch (const StoreError& error) {
        return reply(Unavailable(error));
    } catch (const std::exception& error) {
        // Whatever else goes wrong answers this request alone; the server goes on serving the others.
        Log::Error("score: ", request.path, ": ", error.what());
        if (reply) reply(Text(500, "internal error"));
    }
}

void ScoreService::Post(ScorePost post, Reply reply) {
    std::string device = DevicePseudonym(post.idUser);
    std::chrono::seconds retryAfter{};
    // The post has passed ReadPost by now, so a malformed one costs the device no token. The key
    // gives a player a separate bucket in each table.
    if (!deviceLimit_.Allow(post.table + '\n' + post.idUser, RateLimiter::Clock::now(), retryAfter)) {
        ServiceResponse response = TooMany(retryAfter);
        response.device = device;
        return reply(response);
    }
    // The callback uses this, so the service has to outlive the posts still waiting in the queue.
    commits_.Submit(std::move(post), [this, reply = std::move(reply), device](bool committed) {
        // Invalidated before the reply goes out, so that a player who has read "Done" is not then
        // shown a list kept from before the post.
        if (committed) lists_.Invalidate();
        ServiceResponse response = committed ? Text(200, "Done") : Text(503, "not saved, try again");
        response.device = device;
        reply(std::move(response));
    });
}

ServiceResponse ScoreService::List(Endpoint endpoint, const FormFields& fields) {
    ListQuery query = ReadListQuery(fields, settings_.tables, endpoint == Endpoint::country);
    // "Null" is no country: the players whose country is unknown are no list of their own.
    if (endpoint == Endpoint::country && query.country == "Null") return Text(200, "null");
    // The limit is part of the key because replies of 30 and 100 rows differ. The country is empty
    // for the two lists that do not read it.
    std::string key = std::to_string(static_cast<int>(endpoint)) + '\n' + query.table + '\n' + query.country +
                      '\n' + std::to_string(query.limit);
    if (std::optional<std::string> kept = lists_.Get(key)) return Text(200, std::move(*kept));
    // Taken before the store is read, so that a commit during the read shows as a newer
    // generation. Taken afterwards, it would pass off an old list as current.
    uint64_t readAt = lists_.generation();
    std::string reply = ReadList(endpoint, query);
    lists_.Put(key, readAt, reply);
    return Text(200, std::move(reply));
}

std::string ScoreService::ReadList(Endpoint endpoint, const ListQuery& query) {
    switch (endpoint) {
        case Endpoint::world:
            return ListReply(store_.BestScores(query.table, query.limit));
        case Endpoint::country:
            return ListReply(store_.BestScoresOfCountry(query.table, query.country, query.limit));
        // Stands for the multiplayer list, as Route has dealt with the other endpoints before
        // calling List. A new list endpoint without a case here would get this ranking.
        default:
            return ListReply(store_.MultiplayerRanking(query.table, query.limit));
    }
}

ServiceResponse ScoreService::Offer(Endpoint endpoint, const FormFields& fields) {
    bool mission = endpoint == Endpoint::missions;
    const char* kind = mission ? kMissionKind : kChallengeKind;
    // For offers this field has to hold the kind itself, not one of settings_.tables.
    const std::string* table = FindField(fields, "table");
    if (!table) throw InvalidRequest("missing field table");
    if (*table != kind) throw InvalidRequest("unknown table");
    // The day comes from clock_, so the clock given to the constructor decides it. When no offer
    // results, the reply is still 200, with the text "null".
    std::optional<std::string> offer =
        OfferOfDay(store_.Offers(kind), mission ? IsValidMission : IsValidChallenge, CalendarDay(clock_()));
    return Text(200, offer.value_or("null"));
}

// Pings the store on each call, so a 200 says that the database answered and not merely that the
// process runs.
ServiceResponse ScoreService::Health() {
    try {
        store_.Ping();
    } catch (const StoreError& error) {
        return Unavailable(error);
    }
    ServiceResponse response = Text(200, R"({"status":"ok"})");
    response.headers.emplace_back("Content-Type", "application/json");
    return response;
}

}  // namespace vantrek::score
