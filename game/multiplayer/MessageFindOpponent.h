#pragma once

#include "engine/core/Component.h"
#include "engine/services/RealtimeService.h"
#include "engine/ui/Image.h"

namespace vantrek {

// Quick match: joins any open room or opens one, waits for a second player, swaps the pictures,
// counts 3, 2, 1, 0 and asks the race component to start: the host starts the race, a guest lets the
// host's start go on, which waits for the guest's "0" when it comes sooner. The search never gives up
// until the player closes it: a join request the client could not send is sent again at the next
// step, and a player waiting alone in a room of its own goes back to searching after a few seconds,
// so that two players who opened a room each at the same moment still meet.
//
// JSON: {"type": "MessageFindOpponent", "myAvatar": "Path", "enemyAvatar": "Path", "iconLoading": "Path",
//        "numLoading": "Path", "minWaitAlone": 4, "maxWaitAlone": 8}
class MessageFindOpponent : public Component {
    VANTREK_COMPONENT(MessageFindOpponent)
    static void Reflect(ClassBuilder<MessageFindOpponent>& t);

    Ref<Image> myAvatar, enemyAvatar;
    Ref<GameObject> iconLoading, numLoading;
    bool randomRoom = false;
    int countTime = 3;
    bool isClose = false;
    // Search steps (seconds) a player waits alone in its own room before it searches again: drawn
    // anew each time from this range, so two players who would keep missing each other drift apart.
    int minWaitAlone = 4, maxWaitAlone = 8;
    // This search asked for a room of its own; read (and cleared) by the race component when a room
    // arrives, which leaves it when the search was closed meanwhile.
    bool roomAsked = false;
    // The search itself left its room to look again: the race component keeps the dialog open.
    bool searchingAgain = false;

    // From the countdown's "3" until its "0".
    bool CountingDown() const { return countingDown_; }

    void Start() override;
    void OnDestroy() override;

    void CallStart();
    void CheckRooms();
    void RunCountTime();
    void UpdateAvatarEnemy();
    void ButtonCloseBox();
    // The client's answer to a join-random request that found no room.
    void OnJoinRandomFoundNoRoom();

  private:
    void WaitAlone(RealtimeClient& client);
    RealtimeService::ListenerId listener_ = 0;
    int stepsAlone_ = 0;
    int waitAlone_ = 0;
    bool countingDown_ = false;
};

}  // namespace vantrek
