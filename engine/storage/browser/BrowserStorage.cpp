#include "engine/storage/browser/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace vantrek {

namespace {

std::function<void()>& ReadyCallback() {
    static std::function<void()> callback;
    return callback;
}

// The bodies are JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, MountIndexedDb, (const char* directory), {
    const path = UTF8ToString(directory);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) console.warn("storage: cannot read the saved data (" + error + "); starting without it");
        Module["_vantrek_storage_ready"]();
    });
});

// What the folder holds, by name, size and time of the last change, read straight from the in-memory
// file system's nodes (this runs every frame): IndexedDB's copy is brought up to date by the same times.
EM_JS(int, FolderChanged, (const char* directory), {
    const storage = Module["vantrekStorage"] =
        Module["vantrekStorage"] || {written: null, running: false, again: false};
    if (!storage.root) storage.root = FS.lookupPath(UTF8ToString(directory)).node;
    let print = "";
    const visit = function(node) {
        for (const name in node.contents) {
            const child = node.contents[name];
            if (FS.isDir(child.mode)) visit(child);
            else print += name + ":" + child.usedBytes + ":" + child.timestamp + ";";
        }
    };
    visit(storage.root);
    if (print === storage.written) return 0;
    storage.written = print;
    return 1;
});

EM_JS(void, WriteBack, (), {
    const storage = Module["vantrekStorage"];
    if (storage.running) {
        storage.again = true;
        return;
    }
    const run = function() {
        storage.running = true;
        storage.again = false;
        FS.syncfs(false, function(error) {
            if (error) console.warn("storage: cannot write the saved data (" + error + "); trying again after the next change");
            storage.running = false;
            if (error) storage.written = null;
            if (storage.again) run();
        });
    };
    run();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vantrek_storage_ready() {
    std::function<void()> ready = std::exchange(ReadyCallback(), {});
    if (ready) ready();
}

void BrowserStorage::Mount(const std::filesystem::path& directory, std::function<void()> ready) {
    ReadyCallback() = std::move(ready);
    MountIndexedDb(directory.c_str());
}

void BrowserStorage::SyncIfChanged() {
    if (FolderChanged(directory_.c_str())) WriteBack();
}

}  // namespace vantrek
