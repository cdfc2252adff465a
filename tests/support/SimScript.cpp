/*
 * Collects command lines, runs them as one batch and finds each answer by its line's position.
 * Names map to positions, so answers can be read only after Run has stored them.
 */
#include "tests/support/SimScript.h"

#include <gtest/gtest.h>

namespace vantrek::test {

SimScript& SimScript::Do(const std::string& line) {
    lines_.push_back(line);
    return *this;
}

SimScript& SimScript::Ask(const std::string& name, const std::string& line) {
    // The size before Do appends is the new line's index; a name used twice points to the later
    // line.
    names_[name] = lines_.size();
    return Do(line);
}

SimRun SimScript::Run(const std::vector<std::string>& arguments) {
    SimRun run = RunSimulator(lines_, arguments);
    // Expectations do not stop the run, so the answers that did come are still stored below.
    EXPECT_EQ(run.answers.size(), lines_.size()) << run.standardError;
    for (size_t i = 0; i < run.answers.size(); ++i)
        EXPECT_TRUE(run.answers[i].value("ok", false)) << lines_[i] << " -> " << run.answers[i].dump();
    EXPECT_EQ(run.standardError.find("[error]"), std::string::npos) << run.standardError;
    answers_ = run.answers;
    return run;
}

const Json& SimScript::operator[](const std::string& name) const {
    // Static, so the returned reference outlives the call.
    static const Json missing;
    // Throws for a name that was never given to Ask.
    const size_t at = names_.at(name);
    return at < answers_.size() ? answers_[at] : missing;
}

Json SimScript::Value(const std::string& name) const {
    return (*this)[name].value("value", Json());
}

std::string Get(const std::string& path) {
    // The path goes in unescaped, so it must hold no quote or backslash.
    return R"({"op":"get","path":")" + path + R"("})";
}

std::string Active(const std::string& path) {
    return R"({"op":"active","path":")" + path + R"("})";
}

SimScript& TapToPlay(SimScript& s) {
    return s.Do(R"({"op":"click","path":"/Canvas/Menu/TapArea"})")
        .Do(R"({"op":"until","path":"Modules.statusGame","equals":"play","timeout":5})");
}

}  // namespace vantrek::test
