#include "game/session/PageMainGame.h"
#include "game/session/Modules.h"

namespace vantrek {

namespace {

constexpr float kPopUpSeconds = 0.3f;

}  // namespace

void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        Modules::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, Vector3::zero(), parentSkis.Get(),
                                         kPopUpSeconds);
        Invoke("UpdateNewTotalSkis", kPopUpSeconds);
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        Modules::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, Vector3::zero(), parentKey.Get(),
                                         kPopUpSeconds);
        Invoke("UpdateNewTotalKey", kPopUpSeconds);
        oldValueKeys = Modules::totalKey;
    }
}

void PageMainGame::UpdateNewTotalSkis() {
    if (Text* label = textSkis.Get()) label->text = std::to_string(Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
    if (Text* label = textKey.Get()) label->text = std::to_string(Modules::totalKey);
}

}  // namespace vantrek
