#pragma once

// JSON: {"type": "SkisController", "idSkis": "001", "costSkis": 10000, "noteSkis": 0, "iconSale": "BadgeNew"}

#include <string>

#include "engine/core/Component.h"

namespace vantrek {

// What the shop and the selection pages read off a hoverboard template.
class SkisController : public Component {
    VANTREK_COMPONENT(SkisController)
    static void Reflect(ClassBuilder<SkisController>& t);

    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    std::string iconSale;
};

}  // namespace vantrek
