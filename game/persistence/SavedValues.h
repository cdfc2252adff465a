#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantrek {

// How a saved value is written as text and read back; each form points at the session field(s) it
// carries. A plain `int*` is a decimal integer, a `std::string*` the text itself, a list of texts its
// items joined by ";".
namespace saved {
// The best score, rounded to a whole number that may pass what an int holds; text that is no such number
// keeps the field's current value.
struct BestScore {
    float* field;
};
// round(value × 1000), which may begin with "-".
struct Thousandths {
    float* field;
};
// The language index as its short code ("EN"); a code of a language we do not offer is ignored.
struct LanguageCode {
    int* field;
};
// A name without spaces; empty after the spaces are taken out, it becomes the default followed by a
// random number from 0 to 999, which is not saved.
struct OnlineName {
    std::string* field;
};
// Three integers joined by ";".
struct IntTriple {
    int* first;
    int* second;
    int* third;
};
}  // namespace saved

using SavedForm = std::variant<int*, std::string*, std::vector<std::string>*, saved::BestScore,
                               saved::Thousandths, saved::LanguageCode, saved::OnlineName, saved::IntTriple>;

// The steps of the loader that read values of the table, in the order it takes them. The settings are
// also saved together (Modules::SaveSettingValue), and so are the race counters.
enum class SavedGroup {
    stock,
    raceCounters,
    language,
    settings,
    allowances,
    track,
    guide,
    missions,
    names,
    wins
};

// One protected value: a plain entry under the key and its scrambled twin under the key + "mh".
struct SavedValue {
    const char* key;
    SavedForm form;
    // The text read when the entry is missing or fails its twin; nullptr: saved but never read back.
    const char* fallback;
    SavedGroup group;
};

// The table of saved values and the two operations every save and the loader are made of.
class SavedValues {
  public:
    // Every saved value of the session, in the order the loader reads them.
    static std::span<const SavedValue> All();

    // Writes the value that holds this session field (the first of a triple names it).
    template <class Field>
    static void Save(const Field& field) {
        SaveField(&field);
    }
    static void Save(SavedGroup group);
    // Reads every value of the group into its field(s), in table order.
    static void Load(SavedGroup group);

    static void Write(const SavedValue& value);
    static void Read(const SavedValue& value);

  private:
    static void SaveField(const void* field);
};

}  // namespace vantrek
