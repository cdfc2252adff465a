#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantrek::test {

// A language's texts by key, as its compiled catalogue holds them: an entry left untranslated or marked
// fuzzy in the source is not there.
using CatalogueTexts = std::map<std::string, std::string, std::less<>>;

// The texts of the language with this index, read once from the build's catalogue through the game's
// reader; a catalogue that cannot be read fails the test that asked.
const CatalogueTexts& CatalogueOf(std::size_t language);

// The keys of the entries a catalogue source (.po) marks fuzzy: msgfmt leaves them out, so the game
// would show nothing there.
std::vector<std::string> FuzzyKeys(std::string_view po);

// The English text of a key, empty when English has no such key. English holds the game's original
// wording, so it is what every translation is measured against.
std::string_view EnglishText(std::string_view key);

std::set<std::string_view> KeysOf(const CatalogueTexts& texts);

// The keys of `keys` that `from` lacks, so a failure names them rather than printing two long sets.
std::vector<std::string_view> KeysLacking(const std::set<std::string_view>& keys,
                                          const std::set<std::string_view>& from);

// The texts as the player sees them, by key: the two halves of a composite key ("key.prefix" and
// "key.suffix") joined under "key", since a colour tag may open before the live value and close after it.
std::map<std::string, std::string> ShownTexts(const CatalogueTexts& texts);

// The colour markup of a text, in order: "<color=green>", "</color>", ...
std::vector<std::string_view> ColourTags(std::string_view text);

// Empty when every "<color=...>" is well formed and closed by a later "</color>", else the fault.
std::string ColourTagFault(std::string_view text);

// The runs of digits of a text, sorted: a translation may reorder words and write "2,0" for "2.0",
// but it must not lose or change a number.
std::vector<std::string> DigitRuns(std::string_view text);

long LineBreaks(std::string_view text);

// True when the text has letters and none of them is lower case (in the Latin and Cyrillic letters the
// game's languages use).
bool IsUpperCaseLabel(std::string_view text);

bool HasNonAsciiCharacter(std::string_view text);

}  // namespace vantrek::test
