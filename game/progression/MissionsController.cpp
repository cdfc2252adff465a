/*
 * Supplies the mission half of the offer dialog: kind() ties the shared flow of OfferDialog to the
 * session's mission data, and SetValueContent turns a record into two icons and two amounts.
 */
#include "game/progression/MissionsController.h"

#include "game/persistence/SavedNumber.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(MissionsController);

void MissionsController::Reflect(ClassBuilder<MissionsController>& t) {
    t.Field("iconRequire", &MissionsController::iconRequire)
        .Field("iconResult", &MissionsController::iconResult)
        .Field("numRequire", &MissionsController::numRequire)
        .Field("numResult", &MissionsController::numResult)
        .Method("GetNewMissions", &MissionsController::GetNewMissions)
        .Method("GetValueMissions", &MissionsController::GetValueMissions);
}

OfferDialog::OfferKind MissionsController::kind() const {
    return {"MissionsKezo",
            "/vantrek/GetMissions.php",
            6,
            Modules::linkGetMissions,
            Modules::dataMissionsUse,
            Modules::dataMissionsNew,
            Modules::dataMissionsOld,
            Modules::newMissions,
            Modules::autoGetMissions,
            &Modules::ResetMissions,
            &Modules::SaveDataMissions,
            AllLanguages::menuMissions,
            AllLanguages::menuTitleMissions,
            AllLanguages::menuNoteMissions,
            AllLanguages::menuNoMissions};
}

// For "1;2;1;20;0;500" the dialog shows the icon of listMissions[1] with "x20", and
// listIconBonus[0] with "x500". A record with fewer than six fields leaves the widgets as they
// were; stored records come here without the field count check that replies get.
void MissionsController::SetValueContent(const std::string& dataString) {
    const std::vector<std::string> fields = SavedNumber::Split(dataString);
    if (fields.size() < 6) return;
    // The cast turns a negative index into a huge unsigned value, so the single size test below
    // refuses it along with indices that are too large.
    const auto item = static_cast<std::size_t>(Modules::IntParseFast(fields[2]));
    const auto reward = static_cast<std::size_t>(Modules::IntParseFast(fields[4]));
    if (Image* icon = iconRequire.Get(); icon && item < Modules::listMissions.size())
        icon->SetSprite(Modules::listMissions[item].icon);
    if (Image* icon = iconResult.Get(); icon && reward < Modules::listIconBonus.size())
        icon->SetSprite(Modules::listIconBonus[reward]);
    if (Text* count = numRequire.Get()) count->text = "x" + fields[3];
    if (Text* amount = numResult.Get()) amount->text = "x" + fields[5];
}

}  // namespace vantrek
