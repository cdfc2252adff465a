#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/EngineSystem.h"

namespace vantrek {

// Keeps the data directory in the browser's IndexedDB. The page works on an in-memory copy of the folder:
// Mount reads it from IndexedDB before the game starts, and at each frame's end, after the preference
// store has committed, whatever changed is written back. A closed tab so loses at most the frame it
// closed in, as a killed desktop game does.
class BrowserStorage : public EngineSystem {
  public:
    // Mounts IndexedDB at `directory`, then calls `ready` once what it holds has been read.
    static void Mount(const std::filesystem::path& directory, std::function<void()> ready);

    explicit BrowserStorage(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // Writes the folder back when a file in it changed since the last write; a write still under way
    // is followed by another once it ends.
    void SyncIfChanged();
    void OnFrameEnd() override { SyncIfChanged(); }
    void OnShutdown() override { SyncIfChanged(); }

  private:
    std::filesystem::path directory_;
};

}  // namespace vantrek
