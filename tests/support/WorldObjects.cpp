/*
 * Counts by recursion: an object adds one for itself and then the counts of its children, and the
 * totals of the roots are summed. A world without roots gives 0.
 */
#include "tests/support/WorldObjects.h"

#include "engine/core/World.h"

namespace vantrek::test {

namespace {

size_t CountObjects(const GameObject& object) {
    size_t n = 1;
    for (size_t i = 0; i < object.childCount(); ++i)
        n += CountObjects(*object.child(i));
    return n;
}

}  // namespace

size_t CountWorldObjects(const World& world) {
    size_t n = 0;
    for (const auto& root : world.roots())
        n += CountObjects(*root);
    return n;
}

}  // namespace vantrek::test
