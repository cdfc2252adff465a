/*
 * Checks what the class registry makes of a component's Reflect function, and how lookups by class
 * treat subclasses. The small classes at the top are registered by macros at namespace scope, and
 * the tests then reach them through ClassOf, field paths, scene files and GetComponent. Twin and
 * Stutter have no such macro, because their registration has to fail inside a test that can catch
 * the exception.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentLibrary.h"
#include "engine/core/FieldPath.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

using test::Probe;
using test::TempContent;

// A base class that is never added itself, and three kinds of subclass: one with fields of its own, one
// without a Reflect, one that lists a method of its base again.
class Shape : public Component {
    VANTREK_COMPONENT(Shape)
    static void Reflect(ClassBuilder<Shape>& t) {
        t.Field("size", &Shape::size).Method("Grow", &Shape::Grow);
    }
    float size = 1;
    // Records which method a call by name reached. It is not reflected, so it stays out of the
    // field lists compared below.
    std::string grownBy;
    void Grow() { grownBy = "Shape"; }
};
// Shape can be looked up as a class and serve as a base, but a scene that names it as a component
// type is refused.
VANTREK_REGISTER_ABSTRACT_COMPONENT(Shape);

class Square : public Shape {
    VANTREK_COMPONENT(Square)
    static void Reflect(ClassBuilder<Square>& t) { t.Field("corners", &Square::corners); }
    int corners = 4;
};
VANTREK_REGISTER_COMPONENT(Square);

class Dot : public Shape {
    VANTREK_COMPONENT(Dot)
};
VANTREK_REGISTER_COMPONENT(Dot);

class Circle : public Shape {
    VANTREK_COMPONENT(Circle)
    static void Reflect(ClassBuilder<Circle>& t) { t.Method("Grow", &Circle::GrowRound); }
    // The C++ name differs from the registered one, so the outcome of CallMethod("Grow") depends
    // on the registered entry alone and not on C++ name hiding.
    void GrowRound() { grownBy = "Circle"; }
};
VANTREK_REGISTER_COMPONENT(Circle);

// Only ever registered by hand, under a name that is taken.
class Twin : public Component {
    VANTREK_COMPONENT(Twin)
};

class Stutter : public Component {
    // Listing "n" twice makes registration throw. At namespace scope that exception would end the
    // program before a test could run.
    VANTREK_COMPONENT(Stutter)
    static void Reflect(ClassBuilder<Stutter>& t) { t.Field("n", &Stutter::n).Field("n", &Stutter::n); }
    int n = 0;
};

// A state class: its name is taken for components too.
struct Tally {
    static inline int total = 0;
    static void Reflect(ClassBuilder<Tally>& t) { t.Field("total", &Tally::total); }
};
VANTREK_REGISTER_STATIC(Tally);

// Keeps the order of cls.fields, so the comparisons also check that a base's fields come before
// the subclass's own.
std::vector<std::string> FieldNames(const ClassInfo& cls) {
    std::vector<std::string> names;
    for (const FieldInfo& f : cls.fields)
        names.push_back(f.name);
    return names;
}

TEST(ClassRegistration, ASubclassHasItsBasesFieldsAndMethodsWithoutListingThem) {
    EXPECT_EQ(FieldNames(ClassOf<Square>()), (std::vector<std::string>{"size", "corners"}));
    EXPECT_EQ(FieldNames(ClassOf<Dot>()), (std::vector<std::string>{"size"}));
    // Compares addresses: a class has one ClassInfo, and its base pointer leads to that same
    // object.
    EXPECT_EQ(ClassOf<Square>().base, &ClassOf<Shape>());
    EXPECT_EQ(ClassOf<Shape>().base, &ClassOf<Component>());

    World world;
    GameObject* g = world.CreateObject("G");
    auto* dot = g->AddComponent<Dot>();
    auto* circle = g->AddComponent<Circle>();
    // The path reads as object "/G", component "#Dot", field "size", a field that only Shape
    // lists.
    SetFieldPath(world, "/G#Dot.size", 3);
    EXPECT_EQ(dot->size, 3);
    dot->CallMethod("Grow");
    circle->CallMethod("Grow");
    EXPECT_EQ(dot->grownBy, "Shape");
    EXPECT_EQ(circle->grownBy, "Circle");  // listed again: the subclass's own method
    GameObject* copy = world.Instantiate(*g);
    EXPECT_EQ(copy->GetComponent<Dot>()->size, 3);
}

TEST(ClassRegistration, ContentSetsTheBasesFieldsAndRefusesTheBaseItself) {
    TempContent content(
        {{"scenes/Main.json",
          R"({"objects": [{"name": "S", "components": [{"type": "Square", "size": 2}]}]})"},
         {"scenes/Base.json", R"({"objects": [{"name": "S", "components": [{"type": "Shape"}]}]})"}});
    ContentLibrary library(content.root());
    World world;
    world.SetContent(&library);
    world.LoadSceneNow("Main");
    EXPECT_EQ(world.Find("/S")->GetComponent<Square>()->size, 2);
    // A plain try block instead of EXPECT_THROW, since the wording of the message is checked too.
    try {
        world.LoadSceneNow("Base");
        ADD_FAILURE() << "a base class was added";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("'Shape' is a base class"), std::string::npos) << e.what();
    }
}

TEST(ClassRegistration, ANameIsGivenToOneClassOnly) {
    // The lambda also keeps the comma of the template arguments out of EXPECT_THROW, where the
    // preprocessor would split the argument at it.
    auto registerTwinAs = [](const char* name) { ClassRegistry::BuildComponent<Twin, false>(name); };
    EXPECT_THROW(registerTwinAs("Probe"), std::logic_error);
    EXPECT_THROW(registerTwinAs("Tally"), std::logic_error);
    // The refused attempts must not have replaced the first owner of the name. The created
    // component is a raw pointer, which the unique_ptr takes over.
    std::unique_ptr<Component> built(ClassRegistry::FindComponent("Probe")->create());
    EXPECT_EQ(&built->classInfo(), &ClassOf<Probe>());
    auto registerStutter = [] { ClassRegistry::BuildComponent<Stutter, false>("Stutter"); };
    EXPECT_THROW(registerStutter(), std::logic_error);
    // A registration that fails halfway leaves no entry behind.
    EXPECT_EQ(ClassRegistry::FindComponent("Stutter"), nullptr);
}

TEST(ComponentLookup, FindsAClassThroughItsSubclassesInOrder) {
    World world;
    GameObject* g = world.CreateObject("G");
    auto* probe = g->AddComponent<Probe>();
    auto* square = g->AddComponent<Square>();
    auto* dot = g->AddComponent<Dot>();
    EXPECT_EQ(g->GetComponent<Shape>(), square);
    EXPECT_EQ(g->GetComponent<Dot>(), dot);
    EXPECT_EQ(g->GetComponent<Circle>(), nullptr);
    // Every component derives from Component, so this returns the first one added.
    EXPECT_EQ(g->GetComponent<Component>(), probe);
    EXPECT_EQ(g->GetComponents<Shape>(), (std::vector<Shape*>{square, dot}));
    EXPECT_EQ(g->GetComponent("Shape"), square);
    // The index counts matches only: square is 0 and dot is 1, although dot is the third component
    // on the object. Index 2 is past the last match and gives null.
    EXPECT_EQ(g->GetComponent(ClassOf<Shape>(), 1), dot);
    EXPECT_EQ(g->GetComponent(ClassOf<Shape>(), 2), nullptr);

    GameObject* child = world.CreateObject("Child", g);
    auto* inner = child->AddComponent<Circle>();
    // The object's own matches come first, then those of its children.
    EXPECT_EQ(g->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{square, dot, inner}));

    world.Destroy(square);  // gone from lookups at once, though destroyed at the frame's end
    EXPECT_EQ(g->GetComponent<Shape>(), dot);
}

}  // namespace
}  // namespace vantrek
