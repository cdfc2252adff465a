// expect: a component class needs its own VANTREK_COMPONENT\(Class\)
// A subclass that inherits its base's class information would be built as its base and written past.
#include "engine/core/GameObject.h"

namespace vantrek {

class Base : public Component {
    VANTREK_COMPONENT(Base)
};

class Forgetful : public Base {
  public:
    int extra = 0;
};

void Use(GameObject& object) {
    object.AddComponent<Forgetful>()->extra = 1;
}

}  // namespace vantrek
