/*
 * Tests how JSON becomes typed C++ values on two ways into a component: SetFieldPath, which writes
 * a field, and CallMethod, which passes arguments. The fixture puts one Gauge on an object in a
 * World, and the tests reach it through the names registered in Reflect. Tables of cases pair an
 * input with the start of the expected error, or with the value read back. Some members are then
 * read directly, to show that refused input did not reach them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/FieldPath.h"
#include "engine/core/World.h"

namespace vantrek {

VANTREK_ENUM(Speed, int, slow, fast);

namespace {
// A value whose traits read JSON carelessly, as a new field type might at first.
struct Pair {
    int a = 0;
};
}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template, and ahead of Gauge so that it is known before a Pair field is
// registered.
template <>
struct FieldTraits<Pair> {
    static Json Get(const Pair& v) { return {{"a", v.a}}; }
    // With no "a" in the object, or with an array instead of an object, at() throws the JSON
    // library's own exception before v is assigned.
    static void Set(Pair& v, const Json& j, const RefResolver&) { v.a = j.at("a").get<int>(); }
    static void Copy(Pair& dst, const Pair& src, const RefRemap&) { dst = src; }
};

namespace {

class Gauge : public Component {
    VANTREK_COMPONENT(Gauge)
    static void Reflect(ClassBuilder<Gauge>& t) {
        t.Field("count", &Gauge::count)
            .Field("big", &Gauge::big)
            .Field("small", &Gauge::small)
            .Field("level", &Gauge::level)
            .Field("ratio", &Gauge::ratio)
            .Field("flag", &Gauge::flag)
            .Field("label", &Gauge::label)
            .Field("speed", &Gauge::speed)
            .Field("at", &Gauge::at)
            .Field("marks", &Gauge::marks)
            .Field("pair", &Gauge::pair)
            .Method("Add", &Gauge::Add)
            .Method("Scale", &Gauge::Scale)
            .Method("Say", &Gauge::Say)
            .Method("Go", &Gauge::Go)
            .Method("Switch", &Gauge::Switch)
            .Method("CurrentSpeed", &Gauge::CurrentSpeed);
    }
    int count = 0;
    int64_t big = 0;
    uint8_t small = 0;
    float level = 0;
    double ratio = 0;
    bool flag = false;
    std::string label;
    Speed speed = Speed::slow;
    Vector3 at;
    std::vector<float> marks;
    Pair pair;
    // Left out of Reflect, so it is out of reach of field paths. Add raises it, which lets a test
    // see whether a refused call still ran the method body.
    int calls = 0;

    int Add(int a, int b) {
        ++calls;
        return a + b;
    }
    void Scale(float by) { level *= by; }
    void Say(std::string text) { label = std::move(text); }
    void Go(Speed s) { speed = s; }
    void Switch(bool on) { flag = on; }
    Speed CurrentSpeed() const { return speed; }
};
VANTREK_REGISTER_COMPONENT(Gauge);

// GoogleTest builds a new fixture for each test, so each one starts from the default values of
// Gauge.
class Conversion : public ::testing::Test {
  protected:
    Conversion() : gauge(world.CreateObject("G")->AddComponent<Gauge>()) {}

    // The message of the ContentError that setting the field gives, or "" when it is taken.
    std::string Refusal(const std::string& field, const Json& value) {
        // Only ContentError is caught. An exception of another type leaves the helper and fails
        // the test, so the Pair cases also prove that the JSON library's errors were converted.
        try {
            SetFieldPath(world, "/G#Gauge." + field, value);
            return "";
        } catch (const ContentError& e) {
            return e.what();
        }
    }

    std::string CallRefusal(const std::string& method, const std::vector<Json>& args) {
        try {
            gauge->CallMethod(method, args);
            return "";
        } catch (const ContentError& e) {
            return e.what();
        }
    }

    // Must stay declared before gauge: members are initialized in declaration order, and gauge is
    // made from an object in this world.
    World world;
    Gauge* gauge;
};

TEST_F(Conversion, FieldsRefuseWhatTheirTypeCannotHoldAndSayWhichField) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* field;
        Json value;
        const char* refusal;
    };
    // The values sit just outside a limit where there is one: 2147483648 is one above the largest
    // int, and 256 one above the largest uint8_t. 1e300 fits a double but not the float in level.
    // An error inside a list carries the element's index counted from 0, and "at.y" is reported as
    // at[1] too.
    const Case cases[] = {
        {"count", 1e20, "count: expected a whole number from -2147483648 to 2147483647, got 1e+20"},
        {"count", 2.9, "count: expected a whole number"},
        {"count", 2147483648LL, "count: expected a whole number"},
        {"count", "3", "count: expected a number, got \"3\""},
        {"small", -1, "small: expected a whole number from 0 to 255"},
        {"small", 256, "small: expected a whole number from 0 to 255"},
        {"level", 1e300, "level: expected a finite number"},
        {"level", inf, "level: expected a finite number"},
        {"ratio", -inf, "ratio: expected a finite number"},
        {"flag", "yes", "flag: expected true or false, got \"yes\""},
        {"label", 5, "label: expected a text, got 5"},
        {"speed", "sideways", "speed: unknown enum value \"sideways\""},
        {"speed", 2, "speed: unknown enum value 2"},
        {"at", Json::array({1, 1e300, 0}), "at[1]: expected a finite number"},
        {"at", Json::array({1, "up", 0}), "at[1]: expected a number"},
        {"at.y", inf, "at[1]: expected a finite number"},
        {"marks", Json::array({1, 2, nullptr}), "marks[2]: expected a number"},
        {"pair", Json::object(), "pair: "},  // the JSON library's own error, as a ContentError
        {"pair", Json::array({1}), "pair: "},
    };
    // Compares only as many characters as the expected text has, so a case may leave out the end
    // of the message. The dump in the failure output shows an infinity as null, since JSON has no
    // way to write one.
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(c.field, c.value).substr(0, std::string(c.refusal).size()), c.refusal)
            << c.field << " = " << c.value.dump();
    EXPECT_EQ(gauge->count, 0);
    // The first element of the refused arrays was valid, so a setter that stored elements as it
    // went would have left x at 1 here.
    EXPECT_EQ(gauge->at, Vector3{});
}

TEST_F(Conversion, FieldsTakeEveryValueInTheirRange) {
    struct Case {
        const char* field;
        Json value;
        Json readBack;
    };
    // 3.0 is taken for an int because it has no fractional part. The int64_t limits must come back
    // exactly, which a detour through double would spoil: 9223372036854775807 would round up by
    // one. The level case expects 3.4e38f because the value is narrowed to float when stored, and
    // that differs from the double 3.4e38.
    const Case cases[] = {
        {"count", 3.0, 3},
        {"count", -2147483648LL, -2147483648LL},
        {"big", std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()},
        {"big", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min()},
        {"small", 255, 255},
        {"level", 3.4e38, 3.4e38f},
        {"flag", 1, true},
        {"speed", "fast", "fast"},
        {"speed", 0, "slow"},  // enumerations read back by name, whichever way they were written
        {"at", Json::array({1, 2}), Json::array({1, 2, 0})},
    };
    // Each value is read back at once, because the cases share one gauge and a later case may
    // overwrite the same field.
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.field, c.value), "") << c.field << " = " << c.value.dump();
        EXPECT_EQ(GetFieldPath(world, std::string("/G#Gauge.") + c.field), c.readBack) << c.field;
    }
}

TEST_F(Conversion, ArgumentsAreCheckedBeforeTheCallAndNamedByPosition) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* method;
        std::vector<Json> args;
        const char* refusal;
    };
    // Positions count from 1, unlike the list indices in field errors. Text is accepted where it
    // reads as a number, so "1e300" gets as far as the float range check, while "1e400" is beyond
    // double and is refused as no number at all.
    const Case cases[] = {
        {"Add", {1e20, 3}, "argument 1 of Add: expected a whole number from -2147483648 to 2147483647"},
        {"Add", {1, 2.9}, "argument 2 of Add: expected a whole number"},
        {"Add", {"abc", 3}, "argument 1 of Add: expected a number, got \"abc\""},
        {"Add", {"1e400", 3}, "argument 1 of Add: expected a number"},
        {"Add", {Json::array({1}), 3}, "argument 1 of Add: expected a number"},
        {"Scale", {inf}, "argument 1 of Scale: expected a finite number"},
        {"Scale", {"1e300"}, "argument 1 of Scale: expected a finite number"},
        {"Say", {Json::object()}, "argument 1 of Say: expected a text"},
        {"Switch", {"yes"}, "argument 1 of Switch: expected true or false"},
        {"Go", {"sideways"}, "argument 1 of Go: unknown enum value \"sideways\""},
        {"Add", {1}, "Add takes 2 argument(s), got 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallRefusal(c.method, c.args).substr(0, std::string(c.refusal).size()), c.refusal)
            << c.method;
    // Stays 0 even for the arguments 1 and 2.9, where the first one converts: the call happens
    // only after all arguments have passed.
    EXPECT_EQ(gauge->calls, 0);
}

TEST_F(Conversion, ArgumentsTakeNumbersAsTextAndEnumerationsByName) {
    // The text "4" becomes 4 and 3.0 becomes 3, giving 7. A field is stricter: count refuses the
    // text "3".
    EXPECT_EQ(gauge->CallMethod("Add", {"4", 3.0}), 7);
    // The number turns into its text here, whereas writing the number 5 to the label field is
    // refused.
    gauge->CallMethod("Say", {7});  // a binding's argument is passed as written
    EXPECT_EQ(gauge->label, "7");
    gauge->CallMethod("Go", {"fast"});
    EXPECT_EQ(gauge->speed, Speed::fast);
    EXPECT_EQ(gauge->CallMethod("CurrentSpeed"), "fast");
    gauge->CallMethod("Switch", {true});
    EXPECT_TRUE(gauge->flag);
}

}  // namespace
}  // namespace vantrek
