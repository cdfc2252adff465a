// vantrek: the desktop game.
#include <SDL2/SDL.h>

#include <iostream>
#include <stdexcept>

#include "apps/vantrek/DesktopGame.h"
#include "apps/vantrek/DesktopOptions.h"

int main(int argc, char** argv) {
    vantrek::DesktopOptions options;
    try {
        options = vantrek::DesktopOptions::Parse(argc, argv);
        if (options.help) {
            std::cout << vantrek::DesktopOptions::Usage();
            return 0;
        }
    } catch (const std::invalid_argument& e) {
        // Bad arguments also get the usage text, while a runtime_error prints its message alone;
        // both exit with 2.
        std::cerr << "vantrek: " << e.what() << "\n" << vantrek::DesktopOptions::Usage();
        return 2;
    } catch (const std::runtime_error& e) {
        std::cerr << "vantrek: " << e.what() << "\n";
        return 2;
    }
    // Stays 1 when the constructor or Run throws, since the assignment is then never reached.
    int status = 1;
    try {
        // The game and its GL objects go before SDL does.
        status = vantrek::DesktopGame(options).Run();
    } catch (const std::exception& e) {
        std::cerr << "vantrek: " << e.what() << "\n";
    }
    // Runs after success and after a caught exception alike.
    SDL_Quit();
    return status;
}
