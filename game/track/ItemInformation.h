#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/session/TypeItems.h"

namespace vantrek {

// A pickup on a segment: coins, keys, power-ups, boxes, tokens and markers. On each pass it decides
// whether it is there, shows the model of the current mission or challenge letter, keeps coins hidden
// until they come within sight, spins, and switches off once it is behind the character.
class ItemInformation : public Component {
    VANTREK_COMPONENT(ItemInformation)
    static void Reflect(ClassBuilder<ItemInformation>& t);

    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    Ref<GameObject> objectOther;
    Ref<GameObject> pointFllow;
    Ref<GameObject> meshShow;
    float speedRotate = 50;
    bool heightItem = false;
    std::string valueText;
    int indexText = -1;
    bool checkShowItems = false;
    bool startNow = false;

    void FixedUpdate() override;

    void CallStart();
    void ResetItem();

  private:
    // Coins and sky pickups keep their visual children hidden until they come within sight.
    bool RevealsLater() const { return typeItem == TypeItems::coin || heightItem; }
    bool ChooseTokenModel();
    void ShowModel(GameObject* model);
    void TryReveal();
};

}  // namespace vantrek
