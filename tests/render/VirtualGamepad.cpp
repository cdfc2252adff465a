/*
 * Gives SDL a virtual controller so that tests can drive controller input without hardware. The
 * constructor attaches and opens the device, Stick and Press write its state, and Pump lets SDL
 * turn that state into events and hands them on. Unplug closes and detaches it, also on
 * destruction.
 */
#include "tests/render/VirtualGamepad.h"

#include <gtest/gtest.h>

namespace vantrek::test {

VirtualGamepad::VirtualGamepad(const char* name) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(deviceIndex_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
}

VirtualGamepad::~VirtualGamepad() {
    Unplug();
}

void VirtualGamepad::Stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

void VirtualGamepad::Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
    // SDL has to see the button down before it is released; without this update the second write
    // would hide the press. The release is picked up by the next update, such as Pump's.
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
}

void VirtualGamepad::Unplug() {
    // Makes a second call harmless, as when the destructor follows an explicit Unplug.
    if (!joystick_) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Device indices shift as devices come and go, so the current index is looked up by the
    // instance id, which was read before the joystick was closed.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
}

void VirtualGamepad::Pump(const std::function<void(const SDL_Event&)>& deliver) {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        deliver(event);
}

}  // namespace vantrek::test
