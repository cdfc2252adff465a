/*
 * Reads and writes the steps of object paths. PathReader cuts a path into unescaped names with
 * indices, and FindBelow follows them down through the children. PathStepOf goes the other way.
 * Both directions must count siblings alike and agree on the escapes, or a written path would lead
 * to another object.
 */
#include "engine/core/ObjectPath.h"

#include <charconv>
#include <limits>

#include "engine/core/World.h"

namespace vantrek {

namespace {

constexpr char kEscape = '\\';

// "]" needs no escape, as it means something only after an unescaped "[".
bool NeedsEscape(char c) {
    return c == '/' || c == kEscape || c == '#' || c == '[';
}

// "Name[12]" as the name and the index; `bracket` is where the unescaped "[" stands in the name.
void SplitIndex(PathStep& step, size_t bracket) {
    std::string_view digits(step.name);
    digits = digits.substr(bracket + 1);
    // "[]" and a missing "]" are no index; the text stays part of the name.
    if (digits.size() < 2 || digits.back() != ']') return;
    digits.remove_suffix(1);
    size_t index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Every character must be a digit, so "A[1x]" keeps its full name.
    if (end != digits.data() + digits.size()) return;
    // More siblings than can exist: a step that names nothing.
    if (error == std::errc::result_out_of_range) index = std::numeric_limits<size_t>::max();
    step.index = index;
    // Cut last, because `digits` looks into this same string.
    step.name.resize(bracket);
}

}  // namespace

bool PathReader::Next(PathStep& step) {
    while (!rest_.empty()) {
        step.name.clear();
        step.index = 0;
        // Where an unescaped "[" opened what may be an index, while nothing escaped followed it.
        size_t bracket = std::string::npos;
        size_t i = 0;
        for (; i < rest_.size() && rest_[i] != '/'; ++i) {
            // A "\" at the very end has nothing to escape and is kept as a plain character.
            if (rest_[i] == kEscape && i + 1 < rest_.size()) {
                step.name += rest_[++i];
                // An escaped character rules out an index begun before it, while a later "[" may
                // open a new one.
                bracket = std::string::npos;
                continue;
            }
            // The last "[" counts: "A[1][2]" is the third object named "A[1]".
            if (rest_[i] == '[') bracket = step.name.size();
            step.name += rest_[i];
        }
        // Tests the raw length, so only a step with no characters at all is skipped.
        const bool empty = i == 0;
        rest_ = i < rest_.size() ? rest_.substr(i + 1) : std::string_view{};
        if (empty) continue;
        if (bracket != std::string::npos) SplitIndex(step, bracket);
        return true;
    }
    return false;
}

size_t FindUnescaped(std::string_view text, char c) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kEscape)
            ++i;
        else if (text[i] == c)
            return i;
    }
    return std::string_view::npos;
}

std::string EscapeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (NeedsEscape(c)) out += kEscape;
        out += c;
    }
    return out;
}

std::string PathStepOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    const auto& roots = object.world().roots();
    const size_t siblings = parent ? parent->childCount() : roots.size();
    size_t before = 0;
    for (size_t i = 0; i < siblings; ++i) {
        const GameObject& sibling = parent ? *parent->child(i) : *roots[i];
        if (&sibling == &object) {
            std::string step = EscapeName(object.name);
            return before == 0 ? step : step + "[" + std::to_string(before) + "]";
        }
        // Only live siblings of the same name count, just as in FindBelow. Third among three live
        // "A01" objects, this one is written "A01[2]".
        if (sibling.name == object.name && !sibling.destroyPending()) ++before;
    }
    // Outside the scene's roots (the template root, a tree being built): its name alone.
    return EscapeName(object.name);
}

// The reader is taken by value, so a caller can try the same remaining steps from several roots.
GameObject* FindBelow(const GameObject& from, PathReader rest) {
    const GameObject* current = &from;
    PathStep step;
    while (current && rest.Next(step)) {
        const GameObject* next = nullptr;
        size_t index = step.index;
        for (size_t i = 0; i < current->childCount() && !next; ++i) {
            const GameObject* child = current->child(i);
            // The index drops only on a live child of the right name; for "[1]" the first match is
            // passed over and the second taken.
            if (child->name == step.name && !child->destroyPending() && index-- == 0) next = child;
        }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

}  // namespace vantrek
