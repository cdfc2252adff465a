#pragma once

#include "game/progression/OfferDialog.h"

namespace vantrek {

// The menu's mission dialog. A mission record is six fields joined by ";": two the client leaves alone,
// the mission item (an index into Modules.listMissions), how many to collect, the reward kind and amount.
//
// JSON: {"type": "MissionsController", "messageBox": "...", "parentContent": "...", "iconRequire": "...",
//        "iconResult": "...", "numRequire": "...", "numResult": "...", ...the OfferDialog fields}
class MissionsController : public OfferDialog {
    VANTREK_COMPONENT(MissionsController)
    static void Reflect(ClassBuilder<MissionsController>& t);

    Ref<Image> iconRequire;
    Ref<Image> iconResult;
    Ref<Text> numRequire;
    Ref<Text> numResult;

    void SetValueContent(const std::string& dataString) override;
    void GetNewMissions() { AcceptOffer(); }
    void GetValueMissions() { FetchOffer(); }

  protected:
    OfferKind kind() const override;
};

}  // namespace vantrek
