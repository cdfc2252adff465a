#include "game/online/LoadListEnemy.h"

#include <charconv>
#include <optional>

#include "engine/core/Mathf.h"
#include "game/online/FacebookController.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(LoadListEnemy);

void LoadListEnemy::Reflect(ClassBuilder<LoadListEnemy>& t) {
    t.Field("statusPost", &LoadListEnemy::statusPost)
        .Field("postEnded", &LoadListEnemy::postEnded)
        .Field("retryPostSeconds", &LoadListEnemy::retryPostSeconds)
        .Method("CallStart", &LoadListEnemy::CallStart)
        .Method("PostScore", &LoadListEnemy::PostScore)
        .Method("PostScoreWorld", &LoadListEnemy::PostScoreWorld)
        .Method("PostScoreFBNew", &LoadListEnemy::PostScoreFBNew)
        .Method("GetScoreFBNew", &LoadListEnemy::GetScoreFBNew);
}

namespace {

// The value of a country row: a whole decimal number and nothing else.
std::optional<long long> RowScore(const std::string& value) {
    long long number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // from_chars stops at the first character it can't use, so "12a" yields 12 with stop short of
    // end and is refused here. A number too large for long long sets error.
    if (value.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

bool IsOwnRow(const ScoreRow& row, long long score) {
    const std::string avatar = Modules::fbLinkAvatar.empty() ? "Null" : Modules::fbLinkAvatar;
    return row.name == Modules::fbName && row.picture == avatar &&
           score == Mathf::RoundToInt64(Modules::totalScore);
}

}  // namespace

void LoadListEnemy::FillOpponents(const std::vector<ScoreRow>& rows) {
    bool ownLeftOut = false;
    for (const ScoreRow& row : rows) {
        const std::optional<long long> score = RowScore(row.value);
        if (!score || static_cast<double>(*score) < Modules::totalScore) continue;
        if (!ownLeftOut && IsOwnRow(row, *score)) {
            ownLeftOut = true;
            continue;
        }
        // The three lists grow together, so one index describes one opponent across them.
        Modules::fbNameEnemy.push_back(row.name);
        Modules::fbHighScore.push_back(static_cast<float>(*score));
        Modules::fbAvatarEnemy.push_back(row.picture);
    }
}

void LoadListEnemy::CallStart() {
    // A reset drops whatever the one before was still waiting for; a post already sent is settled by
    // the score client.
    CancelInvoke();
    StopAllRoutines();
    statusPost = false;
    postEnded = false;
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    if (Modules::countryEnemy == 1) {
        // The post's first answer asks for the country list.
        PostScore();
        return;
    }
    if (FacebookController* controller = FacebookController::Current()) {
        controller->isPostDone = false;
        controller->isGetDone = false;
        controller->getEnemy = true;
    }
    PostScoreFBNew();
    GetScoreFBNew();
}

void LoadListEnemy::PostScore() {
    StartRoutine(PostScoreRoutine());
}

Routine LoadListEnemy::PostScoreRoutine() {
    bool accepted = false;
    co_await ScoreClient::PostScore(accepted);
    const bool firstAnswer = !postEnded;
    statusPost = accepted;
    postEnded = true;
    if (!accepted) Invoke("PostScore", retryPostSeconds);
    // The opponents are asked for as soon as the first answer came, accepted or not.
    if (firstAnswer) PostScoreWorld();
}

void LoadListEnemy::PostScoreWorld() {
    if (postEnded) StartRoutine(GetScoreCountry());
}

Routine LoadListEnemy::GetScoreCountry() {
    ScoreListReply reply;
    co_await ScoreClient::GetList(ScoreList::country, reply);
    FillOpponents(ScoreClient::ParseList(reply.text));
}

void LoadListEnemy::PostScoreFBNew() {
    FacebookController* controller = FacebookController::Current();
    if (!controller || !controller->IsLoggedIn()) {
        Invoke("PostScoreFBNew", 1);
        return;
    }
    controller->PostScore(true);
}

void LoadListEnemy::GetScoreFBNew() {
    FacebookController* controller = FacebookController::Current();
    if (!controller || !controller->GetScoresOncePosted()) Invoke("GetScoreFBNew", 1);
}

void LoadListEnemy::Update() {
    // This loader lives for the whole game, so a post whose screen was closed is settled here.
    ScoreClient::Settle();
}

}  // namespace vantrek
