/*
 * Asks Device::Current() again on each call and stores nothing, so answers follow the device
 * current at that moment, and a null device leads to a fallback instead of a dereference.
 */
#include "game/persistence/DeviceFacts.h"

#include "engine/device/Device.h"
#include "engine/device/LocaleLanguage.h"

namespace vantrek {

std::string DeviceFacts::UniqueIdentifier() {
    Device* device = Device::Current();
    return device ? device->uniqueIdentifier() : "";
}

std::string DeviceFacts::SystemLanguage() {
    const Device* device = Device::Current();
    return device ? device->systemLanguage() : LocaleLanguage::unknown;
}

LocalDateTime DeviceFacts::Now() {
    const Device* device = Device::Current();
    return device ? device->clock().Now() : DeviceClock().Now();
}

}  // namespace vantrek
