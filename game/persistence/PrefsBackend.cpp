/*
 * Hands out the bound store by reference, or one shared in-memory store when none is bound.
 */
#include "game/persistence/PrefsBackend.h"

#include "game/persistence/MemoryPrefs.h"

namespace vantrek {

// Only the pointer is kept, so the store must outlive its binding.
void PrefsBackend::Bind(PrefsBackend* backend) {
    bound = backend;
}

PrefsBackend& PrefsBackend::Current() {
    static MemoryPrefs inMemory;
    return bound ? *bound : inMemory;
}

}  // namespace vantrek
