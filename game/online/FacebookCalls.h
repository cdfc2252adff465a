#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace vantrek {

// The leaderboard page and the opponent loader drive the social controller (FacebookController on
// Modules::facebookController) by name: a game without one reads as not logged in and changes nothing.
struct FacebookCalls {
    static GameObject* Controller();
    // What the controller says of the login (its IsLoggedIn()).
    static bool IsLoggedIn();
    static bool Flag(const std::string& name);
    static void SetFlag(const std::string& name, bool value);
    static void Call(const std::string& method, bool argument);
    static void Call(const std::string& method);
    // Once the controller's score post has been answered (isPostDone), asks it to read the scores and
    // clears the flag; false while the post is not answered yet.
    static bool ReadScoresOncePosted();
    // The controller's current friend-list panel, or null.
    static GameObject* FriendList();
};

}  // namespace vantrek
