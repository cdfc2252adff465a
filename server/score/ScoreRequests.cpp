/*
 * Checks the form fields of a request and turns them into a ScorePost or a ListQuery. ReadPost and
 * ReadListQuery fetch the fields through small readers that throw InvalidRequest at the first bad
 * one, so the caller gets either a complete result or an exception. Ids, numbers and countries are
 * refused when malformed, while the content of names and pictures is repaired or replaced by
 * "Null".
 */
#include "server/score/ScoreRequests.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vantrek::score {

namespace {

const std::string& Required(const FormFields& fields, const char* name) {
    // Only an absent field fails here; an empty value is left to the caller to judge.
    const std::string* value = FindField(fields, name);
    if (!value) throw InvalidRequest(std::string("missing field ") + name);
    return *value;
}

// lowest has to be 0 or more: -1 marks text that is no number, and the range test below is what
// turns it away.
int64_t WholeNumber(const FormFields& fields, const char* name, int64_t lowest, int64_t highest) {
    const std::string& text = Required(fields, name);
    // from_chars alone would stop at the first other character and read "12abc" as 12. Signs and
    // empty text fail here too, while "007" passes as 7.
    bool digits = !text.empty() &&
                  std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    int64_t value = -1;
    // Digits beyond what 64 bits hold leave the value out of range.
    if (digits && std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        value = -1;
    if (value < lowest || value > highest)
        throw InvalidRequest(std::string(name) + " must be a whole number from " + std::to_string(lowest) +
                             " to " + std::to_string(highest));
    return value;
}

std::string Table(const FormFields& fields, const std::set<std::string>& tables) {
    const std::string& table = Required(fields, "table");
    if (!tables.contains(table)) throw InvalidRequest("unknown table");
    return table;
}

std::string IdUser(const FormFields& fields) {
    const std::string& id = Required(fields, "idUser");
    bool plain = std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    });
    // "Null" as an id would put different players into the same row. The allowed characters leave
    // out the line feed, which ScoreService::Post uses to join table and id into one key.
    if (id.empty() || id.size() > kMaxIdUserLength || !plain || id == "Null")
        throw InvalidRequest("idUser must be 1 to 64 letters, digits, '-', '_' or '.'");
    return id;
}

// "Null" (no country known) or two Latin letters, kept in capitals.
std::string Country(const FormFields& fields) {
    std::string country = Required(fields, "country");
    if (country == "Null") return country;
    bool letters = country.size() == 2 && std::all_of(country.begin(), country.end(),
                                                      [](unsigned char c) { return std::isalpha(c); });
    if (!letters) throw InvalidRequest("country must be a two-letter code or Null");
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return country;
}

// Length of the UTF-8 sequence starting at `at`, or 0 when it is not a valid one.
size_t Utf8SequenceLength(const std::string& text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // A length of 0 means the byte cannot start a sequence; the second test catches one cut off by
    // the end of the text.
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) >> 6) != 0x2) return 0;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A9 that leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
        code = (code << 6) | (byte(at + i) & 0x3F);
    // Indexed by length. C0 AF decodes to 0x2F, below the 0x80 where two bytes begin, and so
    // counts as overlong.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool overlong = code < kSmallest[length];
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CleanName(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        size_t length = Utf8SequenceLength(name, i);
        if (length == 0) {
            ++i;  // a stray byte is dropped rather than stored as something no client can draw
            continue;
        }
        unsigned char c = static_cast<unsigned char>(name[i]);
        // Only single bytes need the test: a valid longer sequence has no byte below 0x80, so no
        // ";" or line feed can hide in it.
        if (length > 1 || (c >= 0x20 && c != 0x7F && c != ';')) out.append(name, i, length);
        i += length;
    }
    // Trimming comes after the filter because dropped characters can lay spaces bare: a line feed
    // followed by " Ann" becomes " Ann" and then "Ann".
    out = Trimmed(out);
    return out.empty() ? "Null" : out;
}

std::string CleanPicture(const std::string& picture) {
    if (!picture.starts_with("http://") && !picture.starts_with("https://")) return "Null";
    std::string out;
    for (unsigned char c : picture) {
        // "%" passes unchanged, so an address that is already escaped is not escaped twice.
        if (c == ';')
            out += "%3B";
        else if (c == ' ')
            out += "%20";
        else if (c > 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        // Line breaks, other control characters and raw non-ASCII bytes are no part of an address.
    }
    return out;
}

ScorePost ReadPost(const FormFields& fields, const std::set<std::string>& tables) {
    ScorePost post;
    post.table = Table(fields, tables);
    post.idUser = IdUser(fields);
    const std::string& name = Required(fields, "name");
    if (name.size() > kMaxNameBytes) throw InvalidRequest("name is longer than 100 bytes");
    post.name = CleanName(name);
    const std::string& avatar = Required(fields, "avatar");
    // Measured as received: cleaning can lengthen an address, with three bytes for each ";" or
    // space.
    if (avatar.size() > kMaxPictureBytes) throw InvalidRequest("avatar is longer than 1024 bytes");
    post.avatar = CleanPicture(avatar);
    post.score = WholeNumber(fields, "score", 0, kMaxScore);
    post.country = Country(fields);
    post.win = WholeNumber(fields, "win", 0, kMaxRacesPerPost);
    post.lose = WholeNumber(fields, "lose", 0, kMaxRacesPerPost);
    post.fail = WholeNumber(fields, "fail", 0, kMaxRacesPerPost);
    return post;
}

ListQuery ReadListQuery(const FormFields& fields, const std::set<std::string>& tables, bool withCountry) {
    ListQuery query;
    query.table = Table(fields, tables);
    // A missing limit keeps the default of ListQuery; one outside 1 to kMaxListLimit is refused
    // rather than clamped.
    if (FindField(fields, "limit")) {
        query.limit = static_cast<int>(WholeNumber(fields, "limit", 1, kMaxListLimit));
    }
    if (withCountry) query.country = Country(fields);
    return query;
}

}  // namespace vantrek::score
