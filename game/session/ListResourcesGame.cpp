/*
 * Carries the shared resources from scene data into the static fields of AllLanguages and Modules.
 * Reflect lets the scene fill this component's fields and Start then assigns them across, so the
 * session has them only once Start has run. The sound clips go through one macro list, expanded
 * here once to register the fields and once to hand them over.
 */
#include "game/session/ListResourcesGame.h"

#include "game/localisation/AllLanguages.h"
#include "game/localisation/LanguageLabel.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(ListResourcesGame);

void ListResourcesGame::Reflect(ClassBuilder<ListResourcesGame>& t) {
    t.Field("listIconLang", &ListResourcesGame::listIconLang)
        .Field("listFontLangA", &ListResourcesGame::listFontLangA)
        .Field("listFontLangB", &ListResourcesGame::listFontLangB)
        .Field("listIconItem", &ListResourcesGame::listIconItem)
        .Field("listIconBonus", &ListResourcesGame::listIconBonus)
        .Field("listMissions", &ListResourcesGame::listMissions)
        .Field("listChallenge", &ListResourcesGame::listChallenge)
        .Field("iconHeadStart", &ListResourcesGame::iconHeadStart)
        .Field("iconScoreBooster", &ListResourcesGame::iconScoreBooster)
        .Field("iconAvatarNull", &ListResourcesGame::iconAvatarNull)
        .Field("textWaitAMoment", &ListResourcesGame::textWaitAMoment,
               Optional{"the loading screen's label, gone with it"})
        .Field("audioSource", &ListResourcesGame::audioSource);
// The # operator turns the member's name into its scene key, so the entry audioBackgrond registers
// as "audioBackgrond". A clip added to the list gets its field, key and hand-over without a change
// here.
#define VANTREK_RESOURCE_CLIP_FIELD(Type, name, initial) t.Field(#name, &ListResourcesGame::name);
    VANTREK_MODULES_CLIPS(VANTREK_RESOURCE_CLIP_FIELD)
#undef VANTREK_RESOURCE_CLIP_FIELD
}

void ListResourcesGame::Start() {
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;
// Inside Start the bare name is this component's member and Modules::name the session's, so both
// must use the same clip names.
#define VANTREK_RESOURCE_CLIP_COPY(Type, name, initial) Modules::name = name;
    VANTREK_MODULES_CLIPS(VANTREK_RESOURCE_CLIP_COPY)
#undef VANTREK_RESOURCE_CLIP_COPY
    LanguageLabel::Body(textWaitAMoment.Get(), AllLanguages::menuWaitMoment);
    // The frame rate (60, no vertical synchronisation) is the front ends' own: the desktop game limits
    // itself to 60 frames a second and the simulator runs as fast as it is driven.
}

}  // namespace vantrek
