#pragma once

#include "engine/core/Component.h"
#include "game/session/Modules.h"

namespace vantrek {

// The holder of the resources every screen shares: the flags and fonts of each language, the icons,
// the mission and challenge tables, the one-shot sound pool and every sound clip. It hands them to the
// session when it starts, so that the main screen finds them filled.
//
// JSON: {"type": "ListResourcesGame", "listIconLang": [...], "listFontLangA": [...],
//        "listFontLangB": [...], "listIconItem": [...], "listIconBonus": [...], "listMissions": [...],
//        "listChallenge": [...], "iconHeadStart": "", "iconScoreBooster": "", "iconAvatarNull": "",
//        "textWaitAMoment": "/Path", "audioSource": ["/Path", ...],
//        "audioBackgrond": "clip name", ... one field per clip of the session}
class ListResourcesGame : public Component {
    VANTREK_COMPONENT(ListResourcesGame)
    static void Reflect(ClassBuilder<ListResourcesGame>& t);

    TextList listIconLang;
    TextList listFontLangA;
    TextList listFontLangB;
    TextList listIconItem;
    TextList listIconBonus;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    std::string iconHeadStart;
    std::string iconScoreBooster;
    std::string iconAvatarNull;
    Ref<Text> textWaitAMoment;
    AudioSourceList audioSource;
#define VANTREK_RESOURCE_CLIP(Type, name, initial) Type name = initial;
    VANTREK_MODULES_CLIPS(VANTREK_RESOURCE_CLIP)
#undef VANTREK_RESOURCE_CLIP

    // The frame rate the game asks the front end for.
    static constexpr int targetFrameRate = 60;

    void Start() override;
};

}  // namespace vantrek
