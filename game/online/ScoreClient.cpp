/*
 * Posts the player's score and race counters to the score server and fetches its ranked lists.
 * PostScore waits until an earlier post is settled, Send fills the form and notes the counters it
 * sent, WaitForReply sits out the answer, and Settle takes the sent amounts off the session's
 * counters and saves them. The state they share is onTheWay, which holds a post from its sending
 * until Settle clears it. GetList doesn't touch that state; the text it brings is in the form
 * ParseList turns into rows.
 */
#include "game/online/ScoreClient.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Settings.h"
#include "engine/web/Web.h"
#include "game/persistence/DeviceFacts.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
// ParseList needs this to count empty lines.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The default is written back into the session's link, so the setting is read only while that link
// is empty; a later change of scoreServerBase has no effect on a link already filled.
const std::string& LinkOrDefault(std::string& link, const char* script) {
    if (link.empty()) link = Settings::GetString("scoreServerBase") + script;
    return link;
}

// What a post takes off a counter: never more than is left, so a counter never goes below zero.
void TakeOff(int& counter, int sent) {
    counter = std::max(0, counter - sent);
}

}  // namespace

std::vector<ScoreRow> ScoreClient::ParseList(const std::string& reply) {
    std::vector<ScoreRow> rows;
    if (reply.empty() || reply == "null") return rows;
    const std::vector<std::string> lines = SplitAt(reply, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::vector<std::string> fields = SplitAt(lines[i], ';');
        if (fields.size() < 3) continue;
        // The index is the line's place in the reply, not in `rows`: "A;p;10\n\nB;q;7" gives rows
        // with indexes 0 and 2. Fields after the third are dropped.
        rows.push_back(
            {static_cast<int>(i), std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
    }
    return rows;
}

std::string ScoreClient::SavedCountry() {
    std::string code = SaveLoadData::LoadData("CodeCountry", true);
    return code.empty() ? "Null" : code;
}

const std::string& ScoreClient::ListLink(ScoreList list) {
    switch (list) {
        case ScoreList::world:
            return LinkOrDefault(Modules::linkGet, "/vantrek/GetScoreVantrek.php");
        case ScoreList::country:
            return LinkOrDefault(Modules::linkGetCountry, "/vantrek/GetScoreCountryVantrek.php");
        case ScoreList::multiplayer:
            break;
    }
    return LinkOrDefault(Modules::linkGetDataMultiplayer, "/vantrek/GetDataMultiplayerVantrek.php");
}

const std::string& ScoreClient::PostLink() {
    return LinkOrDefault(Modules::linkPost, "/vantrek/PostScoreVantrek.php");
}

// The request is held by reference across the waits, so the caller must keep it alive until this
// routine ends; PostScore and GetList do so with a local shared_ptr.
Routine ScoreClient::WaitForReply(const WebRequest& request) {
    for (float waited = 0; !request.isDone() && waited < Modules::maxTime; waited += Modules::requestTime)
        co_await WaitForSeconds(Modules::requestTime);
    co_await WaitUntilDone(request);
}

std::shared_ptr<ScoreClient::Post> ScoreClient::Send() {
    auto post = std::make_shared<Post>();
    // The counters are copied first and the form is filled from the copies, so what Settle later
    // takes off is exactly what was sent.
    post->win = Modules::winNow;
    post->lose = Modules::loseNow;
    post->fail = Modules::failNow;
    const std::string avatar = Modules::fbLinkAvatar.empty() ? "Null" : Modules::fbLinkAvatar;
    WebForm form;
    form.AddField("table", table);
    form.AddField("idUser", DeviceFacts::UniqueIdentifier());
    form.AddField("name", Modules::fbName);
    form.AddField("avatar", avatar);
    form.AddField("score", Mathf::RoundToInt64(Modules::totalScore));
    form.AddField("country", SavedCountry());
    form.AddField("win", post->win);
    form.AddField("lose", post->lose);
    form.AddField("fail", post->fail);
    post->request = Web::Post(PostLink(), form);
    return post;
}

void ScoreClient::Settle() {
    if (!onTheWay || !onTheWay->request->isDone()) return;
    // Emptying onTheWay before the answer is applied makes a second call return at once, so one
    // post is never taken off twice. The local pointer keeps the post alive meanwhile.
    const std::shared_ptr<Post> post = std::exchange(onTheWay, nullptr);
    WebRequest& request = *post->request;
    post->accepted = request.error().empty() && Accepted(request.text());
    post->settled = true;
    request.Release();
    // A failed or refused post leaves the counters as they are, and the next post sends them
    // again.
    if (!post->accepted) return;
    // With winNow 3 at sending and one more win during the wait, winNow is 4 here and becomes 1,
    // which the next post carries.
    TakeOff(Modules::winNow, post->win);
    TakeOff(Modules::loseNow, post->lose);
    TakeOff(Modules::failNow, post->fail);
    Modules::SaveRaceCounters();
}

Routine ScoreClient::PostScore(bool& accepted) {
    // A device without an identifier never posts, and its screen goes on to its lists in the same frame.
    const std::string device = DeviceFacts::UniqueIdentifier();
    accepted = device == "Null" || device.empty();
    if (accepted) co_return;
    // The condition itself calls Settle, because the routine that sent the earlier post may have
    // ended with its screen; without that call nothing here would clear onTheWay and the wait
    // could go on forever.
    co_await WaitUntil([] {
        Settle();
        return !onTheWay;
    });
    const std::shared_ptr<Post> post = Send();
    // Keep any co_await out from between Send and this line: another routine could find onTheWay
    // empty and send a second post with the same counters.
    onTheWay = post;
    co_await WaitForReply(*post->request);
    Settle();
    // Another caller may have settled this post during the wait, so the result is read from the
    // post itself and not from onTheWay.
    accepted = post->accepted;
}

Routine ScoreClient::GetList(ScoreList list, ScoreListReply& reply) {
    reply = {};
    WebForm form;
    form.AddField("table", table);
    form.AddField("limit", limit);
    // Only the country list is narrowed by a country; without a saved one the field is sent as
    // "Null".
    if (list == ScoreList::country) form.AddField("country", SavedCountry());
    std::shared_ptr<WebRequest> request = Web::Post(ListLink(list), form);
    co_await WaitForReply(*request);
    reply.answered = request->error().empty();
    if (reply.answered) reply.text = request->text();
    request->Release();
}

}  // namespace vantrek
