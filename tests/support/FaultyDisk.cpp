/*
 * Puts a copy of SQLite's system file layer in front as the default, with opening and sleeping
 * replaced, so that files opened through it get this layer's method table. Those methods forward
 * to the system layer's own file, which lies behind the LayerFile; writes, truncations and
 * shared-memory mapping look at `full` first. SQLite calls plain functions, so they reach the
 * test's object and the system layer through two file-wide pointers, which the constructor sets
 * before it registers the layer.
 */
#include "tests/support/FaultyDisk.h"

#include <sys/stat.h>

#include <stdexcept>
#include <string>

namespace vantrek::test {

namespace {

// Set while a FaultyDisk lives. The callbacks use it without a null check, so no file opened
// through the layer may outlive the object.
FaultyDisk* current = nullptr;
sqlite3_vfs* systemLayer = nullptr;

// Our part of an open file; the system layer's own file follows it in the same allocation.
struct LayerFile {
    sqlite3_file base;
    const char* name;  // SQLite keeps it valid until the file is closed
};

// The constructor makes szOsFile the sum of both parts, so the system's file starts
// sizeof(LayerFile) bytes into the allocation. The system's methods must get this pointer, because
// they read their own fields from it.
sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(LayerFile));
}

const sqlite3_io_methods* InnerMethods(sqlite3_file* file) {
    return Inner(file)->pMethods;
}

// A file that cannot be examined, such as one not created yet, counts as 0 bytes.
sqlite3_int64 SizeOnDisk(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    // With 4096 bytes on disk, a write of 4096 at offset 0 ends at 4096 and passes, while one at
    // offset 4096 ends at 8192 and is refused. When the size cannot be read, the write is passed
    // on.
    if (current->full && InnerMethods(file)->xFileSize(Inner(file), &size) == SQLITE_OK &&
        offset + amount > size)
        return SQLITE_FULL;
    return InnerMethods(file)->xWrite(Inner(file), data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    sqlite3_int64 now = 0;
    // Truncating can also lengthen a file, and just that is refused; shrinking needs no space.
    if (current->full && InnerMethods(file)->xFileSize(Inner(file), &now) == SQLITE_OK && size > now)
        return SQLITE_FULL;
    return InnerMethods(file)->xTruncate(Inner(file), size);
}

int ShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** memory) {
    const char* name = reinterpret_cast<LayerFile*>(file)->name;
    // Regions count from 0, so region 1 of 32768 bytes needs a file of 65536. The cast comes
    // before the multiplication to keep it in 64 bits. Without `extend` SQLite asks for a region
    // only if it exists, so that call passes, as does one for a file without a name.
    if (current->full && extend && name &&
        SizeOnDisk(std::string(name) + "-shm") < static_cast<sqlite3_int64>(region + 1) * regionSize)
        return SQLITE_IOERR_SHMSIZE;
    return InnerMethods(file)->xShmMap(Inner(file), region, regionSize, extend, memory);
}

int Close(sqlite3_file* file) {
    // Closes the system's file alone; the LayerFile part owns nothing and SQLite frees the
    // allocation.
    return InnerMethods(file)->xClose(Inner(file));
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return InnerMethods(file)->xRead(Inner(file), data, amount, offset);
}
int Sync(sqlite3_file* file, int flags) {
    return InnerMethods(file)->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return InnerMethods(file)->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return InnerMethods(file)->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return InnerMethods(file)->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return InnerMethods(file)->xCheckReservedLock(Inner(file), reserved);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return InnerMethods(file)->xFileControl(Inner(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return InnerMethods(file)->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return InnerMethods(file)->xDeviceCharacteristics(Inner(file));
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return InnerMethods(file)->xShmLock(Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    InnerMethods(file)->xShmBarrier(Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return InnerMethods(file)->xShmUnmap(Inner(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return InnerMethods(file)->xFetch(Inner(file), offset, amount, page);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return InnerMethods(file)->xUnfetch(Inner(file), offset, page);
}

// The entries follow the field order of sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory and fetch methods are there to be called.
const sqlite3_io_methods layerMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* layerFile = reinterpret_cast<LayerFile*>(file);
    layerFile->name = name;
    // The system layer is passed as itself, not as the registered copy, and fills in the inner
    // file. Its result code goes back unchanged.
    int code = systemLayer->xOpen(systemLayer, name, Inner(file), flags, outFlags);
    // SQLite closes the file through these methods whenever they are set, even after a failed open.
    layerFile->base.pMethods = Inner(file)->pMethods ? &layerMethods : nullptr;
    return code;
}

int Sleep(sqlite3_vfs*, int microseconds) {
    // Counting and `onSleep` come before the real wait, so a callback that releases the lock lets
    // SQLite's next try succeed.
    ++current->sleeps;
    if (current->onSleep) current->onSleep();
    return systemLayer->xSleep(systemLayer, microseconds);
}

}  // namespace

// A null name asks for the default layer, so this lookup has to happen before ours is registered.
FaultyDisk::FaultyDisk() : system(sqlite3_vfs_find(nullptr)) {
    if (current) throw std::logic_error("one FaultyDisk at a time");
    current = this;
    systemLayer = system;
    // The system layer's own calls read their state from pAppData, so the copy keeps it.
    layer = *system;
    // The copied link belongs to SQLite's list of layers and is set anew by registration.
    layer.pNext = nullptr;
    layer.zName = "faulty-disk";
    layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + system->szOsFile;
    layer.xOpen = Open;
    layer.xSleep = Sleep;
    // The 1 makes this layer the default, which connections use when they name no other.
    sqlite3_vfs_register(&layer, 1);
}

FaultyDisk::~FaultyDisk() {
    // SQLite's list holds a pointer to the member `layer`, so it must be taken out before the
    // object's memory goes. The system layer then becomes the default again.
    sqlite3_vfs_unregister(&layer);
    sqlite3_vfs_register(system, 1);
    current = nullptr;
}

}  // namespace vantrek::test
