/*
 * Checks how form fields become a score post or a list query, calling the parsing functions
 * directly with no server or database. The post tests start from one valid form and change or
 * remove a single field, so a refusal can only come from that field. Values outside the rules must
 * raise InvalidRequest with an exact message, while names and picture addresses are also put
 * through their cleaning functions, which repair the text or fall back to "Null". Tables of cases
 * pair each input with its expected result.
 */
#include <gtest/gtest.h>

#include "server/score/ScoreRequests.h"

namespace vantrek::score {
namespace {

// The tables the readers accept; a request naming another one is refused.
const std::set<std::string> kTables{"useVantrek"};

FormFields GoodPost() {
    return {{"table", "useVantrek"},
            {"idUser", "0123abcd"},
            {"name", "Anna"},
            {"avatar", "Null"},
            {"score", "1200"},
            {"country", "FR"},
            {"win", "2"},
            {"lose", "1"},
            {"fail", "0"}};
}

// Replaces the value in a copy of the good post. A name that is not in the form changes nothing,
// so a mistyped one would leave a valid post.
FormFields With(const std::string& field, const std::string& value) {
    FormFields fields = GoodPost();
    for (auto& [name, old] : fields) {
        if (name == field) old = value;
    }
    return fields;
}

// Removes the entry itself, which is a different case from an empty value: a missing idUser and an
// empty one are refused with different messages.
FormFields Without(const std::string& field) {
    FormFields fields = GoodPost();
    std::erase_if(fields, [&](const auto& entry) { return entry.first == field; });
    return fields;
}

TEST(ScoreRequests, AGoodPostIsReadAsSent) {
    ScorePost post = ReadPost(GoodPost(), kTables);
    EXPECT_EQ(post.table, "useVantrek");
    EXPECT_EQ(post.idUser, "0123abcd");
    EXPECT_EQ(post.name, "Anna");
    EXPECT_EQ(post.avatar, "Null");
    EXPECT_EQ(post.score, 1200);
    EXPECT_EQ(post.country, "FR");
    EXPECT_EQ(post.win, 2);
    EXPECT_EQ(post.lose, 1);
    EXPECT_EQ(post.fail, 0);
}

struct Refused {
    FormFields fields;
    const char* message;
};

// Several inputs lie just past a limit: 65 characters for idUser, 101 bytes for name, 100001 for
// win. The avatar is 18 + 1010 = 1028 bytes against 1024. The score 9223372036854775808 is one
// more than a signed 64-bit integer holds, and the twenty nines do not fit an unsigned one either.
TEST(ScoreRequests, EveryFieldOutsideItsRangeOrCharactersIsRefusedNamingIt) {
    constexpr const char* kScoreRange = "score must be a whole number from 0 to 9223372036854775807";
    const Refused cases[] = {
        {With("table", "other"), "unknown table"},
        {Without("idUser"), "missing field idUser"},
        {With("idUser", ""), "idUser must be 1 to 64 letters, digits, '-', '_' or '.'"},
        {With("idUser", "Null"), "idUser must be 1 to 64 letters, digits, '-', '_' or '.'"},
        {With("idUser", "a b"), "idUser must be 1 to 64 letters, digits, '-', '_' or '.'"},
        {With("idUser", "x';DROP TABLE scores;--"),
         "idUser must be 1 to 64 letters, digits, '-', '_' or '.'"},
        {With("idUser", std::string(65, 'a')), "idUser must be 1 to 64 letters, digits, '-', '_' or '.'"},
        {With("name", std::string(101, 'a')), "name is longer than 100 bytes"},
        {With("avatar", "https://a.example/" + std::string(1010, 'a')), "avatar is longer than 1024 bytes"},
        {With("score", "-5"), kScoreRange},
        {With("score", "-2147483648"), kScoreRange},
        {With("score", "12.5"), kScoreRange},
        {With("score", ""), kScoreRange},
        {With("score", "9223372036854775808"), kScoreRange},
        {With("score", "99999999999999999999"), kScoreRange},
        {With("country", "FRA"), "country must be a two-letter code or Null"},
        {With("country", "F1"), "country must be a two-letter code or Null"},
        {With("country", ""), "country must be a two-letter code or Null"},
        {With("win", "100001"), "win must be a whole number from 0 to 100000"},
        {With("lose", "+1"), "lose must be a whole number from 0 to 100000"},
        {Without("fail"), "missing field fail"},
    };
    for (const Refused& c : cases) {
        try {
            ReadPost(c.fields, kTables);
            // Reached only if ReadPost returned. ADD_FAILURE does not stop the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted, expected: " << c.message;
        } catch (const InvalidRequest& error) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// The accepted side of the limits: 64 characters pass where 65 are refused, and 100000 wins where
// 100001 are.
TEST(ScoreRequests, LimitsAtTheEdgesOfTheirRanges) {
    EXPECT_EQ(ReadPost(With("score", "2147483648"), kTables).score, 2147483648) << "a best above 2^31";
    EXPECT_EQ(ReadPost(With("score", "9223372036854775807"), kTables).score, kMaxScore);
    EXPECT_EQ(ReadPost(With("score", "0"), kTables).score, 0);
    EXPECT_EQ(ReadPost(With("win", "100000"), kTables).win, 100000);
    EXPECT_EQ(ReadPost(With("idUser", std::string(64, 'a')), kTables).idUser, std::string(64, 'a'));
    // A country code is stored in upper case, but the word "Null" keeps its spelling.
    EXPECT_EQ(ReadPost(With("country", "vn"), kTables).country, "VN");
    EXPECT_EQ(ReadPost(With("country", "Null"), kTables).country, "Null");
}

struct Cleaning {
    std::string sent;
    std::string kept;
};

// Unwanted characters are dropped, not replaced by a space: "Anna\nBen;Null;999" loses its newline
// and two semicolons and closes up to "AnnaBenNull999". Spaces go at the ends but stay inside, as
// in "bad byte", whose bytes ff and fe cannot occur in UTF-8. A name with nothing left becomes
// "Null".
TEST(ScoreRequests, NamesLoseSeparatorsAndControlCharactersButKeepTheirLetters) {
    const Cleaning cases[] = {
        {"Anna", "Anna"},
        {"An;na", "Anna"},
        {"Anna\nBen;Null;999", "AnnaBenNull999"},
        {"Anna\r\n", "Anna"},
        {"  Anna  ", "Anna"},
        {"Ann\ta\x7f", "Anna"},
        {"Zoë", "Zoë"},
        {"Nguyễn", "Nguyễn"},
        {"李", "李"},
        {"bad\xff\xfe byte", "bad byte"},
        {"\xc0\xaf", "Null"},  // an over-long "/" is no character
        {";;\n", "Null"},
        {"", "Null"},
    };
    for (const Cleaning& c : cases)
        EXPECT_EQ(CleanName(c.sent), c.kept) << c.sent;
}

// Here a semicolon turns into %3B and a space into %20, because dropping them would give a
// different address. Line breaks are removed, and anything that does not start as http or https
// becomes "Null".
TEST(ScoreRequests, PicturesKeepOnlyWebAddressesWithTheSeparatorEscaped) {
    const Cleaning cases[] = {
        {"https://pics.example/a.png", "https://pics.example/a.png"},
        {"http://pics.example/a.png?x=1&y=2", "http://pics.example/a.png?x=1&y=2"},
        {"https://pics.example/a;b.png", "https://pics.example/a%3Bb.png"},
        {"https://pics.example/a b\r\n.png", "https://pics.example/a%20b.png"},
        {"Null", "Null"},
        {"", "Null"},
        {"file:///etc/passwd", "Null"},
        {"javascript:alert(1)", "Null"},
    };
    for (const Cleaning& c : cases)
        EXPECT_EQ(CleanPicture(c.sent), c.kept) << c.sent;
}

TEST(ScoreRequests, ListQueriesTakeTheGamesLimitAndCountry) {
    // The last argument says whether the list needs a country. The code is put in upper case, as
    // in a post.
    ListQuery query =
        ReadListQuery({{"table", "useVantrek"}, {"limit", "30"}, {"country", "de"}}, kTables, true);
    EXPECT_EQ(query.limit, 30);
    EXPECT_EQ(query.country, "DE");
    // Without a limit field the query falls back to 30.
    EXPECT_EQ(ReadListQuery({{"table", "useVantrek"}}, kTables, false).limit, 30);
    EXPECT_THROW(ReadListQuery({{"table", "useVantrek"}, {"limit", "0"}}, kTables, false), InvalidRequest);
    // Valid but for the absent country, which the true makes compulsory.
    EXPECT_THROW(ReadListQuery({{"table", "useVantrek"}, {"limit", "30"}}, kTables, true), InvalidRequest);
}

}  // namespace
}  // namespace vantrek::score
