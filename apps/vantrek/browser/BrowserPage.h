#pragma once

#include <functional>

namespace vantrek {

class DesktopGame;

// The game in a page: the saved data is read from IndexedDB, the game starts on the canvas at the page's
// size and the device's pixel ratio, and the browser's animation frames drive it (no thread and no
// loop of our own: the page must give the browser back its turn after every frame).
class BrowserPage {
  public:
    // Returns at once; the game starts once the saved data is in, then `started` sees it (tests attach
    // to it there).
    static void Start(std::function<void(DesktopGame&)> started = {});
};

}  // namespace vantrek
