#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// The parts of the game reach each other's components by class and method (or field) name; a name that
// does not exist is found only when that line runs. This reads the game's sources for every such call
// whose names are written out and checks each against the classes the game registers.

// A call that names a component and, at `memberArgument`, what it calls on it.
struct NamingCall {
    const char* function;
    std::size_t componentArgument;
    std::size_t memberArgument;  // npos: always `fixedMethod`
    const char* fixedMethod;
    bool field;
};

constexpr std::size_t kFixed = std::string::npos;
const NamingCall kNamingCalls[] = {
    {"CallOn", 1, 2, nullptr, false},
    {"CallOnChild", 2, 3, nullptr, false},
    {"SetFieldOn", 1, 2, nullptr, true},
    // Helpers that open a page or a dialog and start it by name.
    {"OpenPage", 1, kFixed, "CallStart", false},
    {"OpenBox", 1, 2, nullptr, false},
    {"OpenInstead", 1, kFixed, "CallStart", false},
    {"ShowPageInsteadOfMain", 1, kFixed, "CallStart", false},
};

// The top-level arguments of the call whose opening parenthesis is at `open`.
std::vector<std::string> Arguments(const std::string& text, std::size_t open) {
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            arguments.back() += text.substr(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) return arguments;
            --depth;
        }
        if (c == ',' && depth == 0)
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    return {};
}

// The string literals of an argument: one for a plain name, two for `condition ? "A" : "B"`.
std::vector<std::string> Literals(const std::string& argument) {
    std::vector<std::string> found;
    for (std::size_t at = argument.find('"'); at != std::string::npos; at = argument.find('"', at + 1)) {
        const std::size_t end = argument.find('"', at + 1);
        found.push_back(argument.substr(at + 1, end - at - 1));
        at = end;
    }
    return found;
}

bool IsLiteral(const std::string& argument) {
    const std::size_t first = argument.find_first_not_of(' ');
    return first != std::string::npos && argument[first] == '"';
}

struct Named {
    std::string where, component, member;
    bool field;
};

std::vector<Named> NamedCalls(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    std::vector<Named> calls;
    for (const NamingCall& call : kNamingCalls) {
        const std::string opening = std::string(call.function) + "(";
        for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
            const bool wholeName = at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) ||
                                                text[at - 1] == '_' || text[at - 1] == ':');
            if (!wholeName) continue;
            const std::vector<std::string> arguments = Arguments(text, at + opening.size() - 1);
            if (arguments.size() <= call.componentArgument || !IsLiteral(arguments[call.componentArgument]))
                continue;
            const std::string component = Literals(arguments[call.componentArgument]).front();
            const std::string where = file.filename().string() + " (" + call.function + ")";
            if (call.memberArgument == kFixed) {
                calls.push_back({where, component, call.fixedMethod, call.field});
                continue;
            }
            if (arguments.size() <= call.memberArgument) continue;
            for (const std::string& member : Literals(arguments[call.memberArgument]))
                calls.push_back({where, component, member, call.field});
        }
    }
    return calls;
}

class CallsByName : public test::GameStateFixture {};

TEST_F(CallsByName, EveryComponentMethodAndFieldNamedInTheGamesCallsExists) {
    const std::filesystem::path game = std::filesystem::path(VANTREK_CONTENT_DIR).parent_path() / "game";
    std::size_t checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        if (entry.path().extension() != ".cpp") continue;
        for (const Named& call : NamedCalls(entry.path())) {
            ++checked;
            const ClassInfo* info = ClassRegistry::FindComponent(call.component);
            if (!info) {
                ADD_FAILURE() << call.where << ": no component " << call.component;
                continue;
            }
            const bool found = call.field ? info->FindField(call.member) != nullptr
                                          : info->FindMethod(call.member) != nullptr;
            EXPECT_TRUE(found) << call.where << ": " << call.component << " has no "
                               << (call.field ? "field " : "method ") << call.member;
        }
    }
    // The reading itself works: the game makes dozens of these calls.
    EXPECT_GT(checked, 40u);
}

}  // namespace
}  // namespace vantrek
