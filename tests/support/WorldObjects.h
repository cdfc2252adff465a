#pragma once

#include <cstddef>

namespace vantrek {
class World;
}

namespace vantrek::test {

// Every object of the scene, roots and all their descendants, active or not.
size_t CountWorldObjects(const World& world);

}  // namespace vantrek::test
