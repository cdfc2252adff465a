#pragma once

#include <functional>

namespace vantrek {

// Short pulses of the player's device: the phone's vibrator in the browser, the rumble of every
// connected game controller on the desktop (each a motor the front end adds). The game asks for a
// pulse; whatever the machine has answers it.
class Haptics {
  public:
    using Motor = std::function<void(int milliseconds)>;

    // A way to vibrate; the id removes it again.
    static int AddMotor(Motor motor);
    static void RemoveMotor(int id);

    // Vibrates every motor (and the browser's vibrator) for `milliseconds`, held to 1..5000.
    static void Pulse(int milliseconds);

    // The pulses asked for since the program started, and the length of the last one.
    static int pulses();
    static int lastMilliseconds();
};

}  // namespace vantrek
