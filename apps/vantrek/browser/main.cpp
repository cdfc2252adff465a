// vantrek in the browser: the page's entry point. It returns at once; the browser's animation frames
// play the game from then on.
#include "apps/vantrek/browser/BrowserPage.h"

int main() {
    vantrek::BrowserPage::Start();
    return 0;
}
