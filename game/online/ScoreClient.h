#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/web/WebRequest.h"

namespace vantrek {

// One row of a leaderboard reply ("name;picture;value"), with its place in the reply counted from 0.
struct ScoreRow {
    int index = 0;
    std::string name;
    std::string picture;
    std::string value;
};

// The three lists the score server ranks.
enum class ScoreList { world, country, multiplayer };

// What a list request brought: the reply's text, and whether the score server answered at all (a
// failed request, no network or an error status among them, leaves the text empty and this false).
struct ScoreListReply {
    std::string text;
    bool answered = false;
};

// The game's side of the score server's scripts: the score post with the race counters and the three
// list requests, each a routine that its screen awaits.
//
// Only one post is on the way at a time, whoever asks (the leaderboard page, the opponent loader, the
// race lobby): a second one waits for the first to be answered. A post sends the race counters as they
// are when it leaves and, once answered "Done", takes exactly what it sent off them, so a race that ends
// while a post is on the way is sent by the next one, and none is counted twice. A post whose screen
// was closed meanwhile is still settled, by the next one or by `Settle` from any frame.
class ScoreClient {
  public:
    static constexpr const char* table = "useVantrek";
    static constexpr int limit = 30;

    // Splits a list reply at line feeds and each line at semicolons. "null" and "" have no rows; an empty
    // line, or one with fewer than three fields, is skipped but keeps its place in the count.
    static std::vector<ScoreRow> ParseList(const std::string& reply);
    // The server accepted a post only when it answered exactly "Done".
    static bool Accepted(const std::string& reply) { return reply == "Done"; }
    // The saved country code, "Null" when none is saved.
    static std::string SavedCountry();
    // The address of a list's script: the session's link, or the scoreServerBase setting followed by the
    // script's path while the link is unset.
    static const std::string& ListLink(ScoreList list);
    static const std::string& PostLink();

    // Waits for a request: polls every Modules::requestTime for up to Modules::maxTime, then until it is
    // done however long that takes (the web client ends a request that never answers with an error
    // after its transfer time-out).
    static Routine WaitForReply(const WebRequest& request);

    // Posts the best score and the race counters; `accepted` says whether the server took it, and is
    // true at once (the routine ends without waiting) for a device without an identifier, which never
    // posts.
    static Routine PostScore(bool& accepted);
    // Fetches one list.
    static Routine GetList(ScoreList list, ScoreListReply& reply);

    // Applies the answer of the post on the way if it has come.
    static void Settle();
    static bool postOnTheWay() { return onTheWay != nullptr; }
    // Forgets a post on the way without applying it: for a new session (tests start one per case).
    static void Forget() { onTheWay.reset(); }

  private:
    struct Post {
        std::shared_ptr<WebRequest> request;
        int win = 0, lose = 0, fail = 0;
        bool accepted = false;
        bool settled = false;
    };

    static std::shared_ptr<Post> Send();

    static inline std::shared_ptr<Post> onTheWay;
};

}  // namespace vantrek
