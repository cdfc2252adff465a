/*
 * Turns colour markup into runs of text that each carry one colour, then cuts those runs into
 * lines. Parse scans once, keeping a stack of open colours whose top colours the text being read;
 * text is copied out only when a valid tag or the end is reached. Parse and SplitLines both build
 * their output through Append, which drops empty pieces and merges neighbours of equal colour.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <utility>

namespace vantrek {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Names match exactly, case included. Each value goes through ParseHex, so it needs the leading #
// and six or eight digits.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kNamedColors{{
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    // The lengths count the leading #, which ParseColor has already matched. Seven characters fill
    // three channels and leave alpha at 1; nine fill all four.
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c < (hex.size() - 1) / 2; ++c) {
        int hi = HexDigit(hex[1 + 2 * c]);
        int lo = HexDigit(hex[2 + 2 * c]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, or about 0.502.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Adds text to the last run when the colour is the same, so runs change only where colour does.
void Append(std::vector<RichTextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

// The length of a well-formed opening tag at the start of `text` and its colour, or 0.
size_t OpeningTag(std::string_view text, Color base, Color& out) {
    // substr stops at the end of the text, so a tail shorter than the tag simply fails to match.
    if (text.substr(0, kOpen.size()) != kOpen) return 0;
    size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    std::optional<Color> c = RichText::ParseColor(value);
    if (!c) return 0;
    // Alpha multiplies the label's own alpha, not that of an enclosing tag, so nesting does not
    // fade text further. With a base alpha of 0.5, #ff000080 comes out at about 0.25.
    out = {c->r, c->g, c->b, c->a * base.a};
    // The length includes the closing bracket, so "<color=red>" returns 11 and a match can never
    // be confused with 0.
    return end + 1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return ParseHex(value);
    for (const auto& [name, hex] : kNamedColors)
        if (name == value) return ParseHex(hex);
    return std::nullopt;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<RichTextRun> runs;
    std::vector<Color> open;
    auto current = [&] { return open.empty() ? baseColor : open.back(); };
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        Color tagColor;
        size_t tag = OpeningTag(rest, baseColor, tagColor);
        bool closes = tag == 0 && !open.empty() && rest.substr(0, kClose.size()) == kClose;
        if (tag == 0 && !closes) {
            // Steps over just this one character, leaving it in the pending literal, so a real tag
            // right behind a stray "<" is still found.
            ++i;
            continue;
        }
        // The text before the tag must go out before the stack changes, or it would take the new
        // colour.
        Append(runs, text.substr(literalStart, i - literalStart), current());
        if (closes) {
            open.pop_back();
            i += kClose.size();
        } else {
            open.push_back(tagColor);
            i += tag;
        }
        literalStart = i;
    }
    // Writes the tail after the last tag; a colour left open simply runs to the end.
    Append(runs, text.substr(literalStart), current());
    return runs;
}

std::vector<std::vector<RichTextRun>> RichText::SplitLines(const std::vector<RichTextRun>& runs) {
    // Starts with one line, so empty input still yields a line without runs, and a trailing break
    // adds another such line.
    std::vector<std::vector<RichTextRun>> lines(1);
    for (const RichTextRun& run : runs) {
        std::string_view rest = run.text;
        for (size_t nl = rest.find('\n'); nl != std::string_view::npos; nl = rest.find('\n')) {
            Append(lines.back(), rest.substr(0, nl), run.color);
            lines.emplace_back();
            rest = rest.substr(nl + 1);
        }
        Append(lines.back(), rest, run.color);
    }
    return lines;
}

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    // White is a placeholder, as only the text of the runs is kept.
    for (const RichTextRun& run : Parse(text, Color::white()))
        out += run.text;
    return out;
}

}  // namespace vantrek
