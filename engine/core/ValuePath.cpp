/*
 * Parses a textual path into steps and follows such steps into a JSON value. Parsing checks only
 * the form of the path; whether a part exists is decided in ValuePart, against the value at hand.
 * Failures on both sides are ContentErrors that quote the path or the step.
 */
#include "engine/core/ValuePath.h"

#include "engine/core/ContentError.h"

namespace vantrek {

namespace {

// Nine digits at most: any list index fits, and the number cannot overflow while it is read.
size_t ParseIndex(std::string_view digits, std::string_view whole) {
    // Signs and spaces are refused along with letters, so "[-1]" and "[]" both end here.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw ContentError("bad index in '" + std::string(whole) + "'");
    if (digits.size() > 9) throw ContentError("index out of range in '" + std::string(whole) + "'");
    size_t index = 0;
    for (char d : digits)
        index = index * 10 + static_cast<size_t>(d - '0');
    return index;
}

// Vector and colour names share the indices, so ".r" also reads the x of a vector. The array's
// length is checked by the caller: ".w" on three numbers is past the end.
size_t PartIndex(const std::string& name) {
    if (name == "x" || name == "r") return 0;
    if (name == "y" || name == "g") return 1;
    if (name == "z" || name == "b") return 2;
    if (name == "w" || name == "a") return 3;
    throw ContentError("no part '" + name + "'");
}

}  // namespace

std::vector<ValueStep> ParseValuePath(std::string_view text) {
    std::vector<ValueStep> steps;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '.') {
            // A name runs to the next '.' or '[' or to the end of the text. In ".position[2]" the
            // bracket is at 9, so the name is the 8 characters from 1, and parsing goes on at 9.
            size_t end = std::min(text.find_first_of(".[", i + 1), text.size());
            std::string_view name = text.substr(i + 1, end - i - 1);
            if (name.empty()) throw ContentError("bad path '" + std::string(text) + "'");
            steps.push_back({false, std::string(name)});
            i = end;
        } else if (text[i] == '[') {
            size_t close = text.find(']', i);
            if (close == std::string_view::npos) throw ContentError("bad path '" + std::string(text) + "'");
            steps.push_back({true, "", ParseIndex(text.substr(i + 1, close - i - 1), text)});
            i = close + 1;
        } else {
            // A step must open with '.' or '[', so "x" and "[0]x" fail. Empty text never gets
            // here: it gives no steps, which name the whole value.
            throw ContentError("bad path '" + std::string(text) + "'");
        }
    }
    return steps;
}

std::string ToString(const ValueStep& step) {
    return step.isIndex ? "[" + std::to_string(step.index) + "]" : "." + step.name;
}

Json& ValuePart(Json& value, ValuePath steps) {
    // A pointer, since a reference could not move on to the next part. The result lies inside the
    // caller's value, so writing to it changes that value.
    Json* current = &value;
    for (const ValueStep& s : steps) {
        if (current->is_array()) {
            size_t index = s.isIndex ? s.index : PartIndex(s.name);
            if (index >= current->size())
                throw ContentError(ToString(s) + " is past the end of " + std::to_string(current->size()));
            current = &(*current)[index];
        } else if (current->is_object() && !s.isIndex && current->contains(s.name)) {
            current = &(*current)[s.name];
        } else {
            throw ContentError("the value has no part " + ToString(s));
        }
    }
    return *current;
}

}  // namespace vantrek
