/*
 * Wraps SQLite's default VFS in one that passes calls on to it unless a fault is set. The first
 * set() registers the wrapper as the new default; from then on open() places a small header before
 * each system file, and the file functions reach that file through real(). One process-wide fault
 * is read at each open, write and shared-memory mapping, so changing it also affects connections
 * already open through the wrapper. Connections opened before the first set() stay on the system
 * VFS and never see a fault.
 */
#include "support/FailingVfs.h"

#include <sqlite3.h>

#include <atomic>

namespace failing_vfs {
namespace {

// Atomic because a test may change the fault while a connection works on another thread.
std::atomic<Fault> fault{Fault::None};
// Filled in by install() before the wrapper is registered, so SQLite cannot call a forwarder while
// it is still null.
sqlite3_vfs* system = nullptr;

// SQLite only knows the sqlite3_file at the front, so base must stay the first member for the
// casts between the two types to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the system VFS's file, stored right after this header
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), out, n, at); }
int write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    // Fails before the system file is touched, so no part of the data is written. Reads, syncs and
    // truncation go on working.
    if (fault == Fault::DiskFull) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), in, n, at);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int sync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int checkLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int control(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int characteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // Refuses each mapping whatever extend says, so a region that already exists cannot be mapped
    // either while the fault is set.
    if (fault == Fault::ShmFull) return SQLITE_IOERR_SHMSIZE;
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int shmUnmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }
int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return real(f)->pMethods->xFetch(real(f), at, n, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

// The entries are positional and must keep SQLite's order. Version 3 announces the shared-memory
// and fetch functions, which forward without a null check, so the system's file methods must offer
// them too.
const sqlite3_io_methods METHODS = {3,         close,      read,     write,           truncate,   sync,
                                    fileSize,  lock,       unlock,   checkLock,       control,    sectorSize,
                                    characteristics, shmMap, shmLock, shmBarrier, shmUnmap, fetch, unfetch};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it is cleared before the
    // first return.
    wrapped->base.pMethods = nullptr;
    // This also refuses the journal and WAL files, which SQLite opens for writing, while read-only
    // opens go through.
    if (fault == Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
    // The system file begins right behind the header, in the extra room that szOsFile asks SQLite
    // to allocate.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    const int rc = system->xOpen(system, name, wrapped->real, flags, outFlags);
    // The system file closes itself on failure; ours has nothing to close then.
    if (rc == SQLITE_OK) wrapped->base.pMethods = &METHODS;
    return rc;
}

int remove(sqlite3_vfs*, const char* name, int syncDir) { return system->xDelete(system, name, syncDir); }
int access(sqlite3_vfs*, const char* name, int flags, int* out) { return system->xAccess(system, name, flags, out); }
int fullPath(sqlite3_vfs*, const char* name, int n, char* out) { return system->xFullPathname(system, name, n, out); }
void* dlOpen(sqlite3_vfs*, const char* name) { return system->xDlOpen(system, name); }
void dlError(sqlite3_vfs*, int n, char* out) { system->xDlError(system, n, out); }
void (*dlSym(sqlite3_vfs*, void* handle, const char* name))(void) { return system->xDlSym(system, handle, name); }
void dlClose(sqlite3_vfs*, void* handle) { system->xDlClose(system, handle); }
int randomness(sqlite3_vfs*, int n, char* out) { return system->xRandomness(system, n, out); }
int sleep(sqlite3_vfs*, int micro) { return system->xSleep(system, micro); }
int currentTime(sqlite3_vfs*, double* out) { return system->xCurrentTime(system, out); }
int lastError(sqlite3_vfs*, int n, char* out) { return system->xGetLastError(system, n, out); }
int currentTime64(sqlite3_vfs*, sqlite3_int64* out) { return system->xCurrentTimeInt64(system, out); }

// Both statics are initialised once, even with several threads calling, so repeated calls neither
// rebuild nor register the VFS again.
sqlite3_vfs* install() {
    static sqlite3_vfs vfs = [] {
        // Must run before the registration below: afterwards the default would be this wrapper,
        // and its forwarders would call themselves without end.
        system = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v{};
        // Version 2 is the one that adds xCurrentTimeInt64. The fields not set here stay zero.
        v.iVersion = 2;
        v.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
        v.mxPathname = system->mxPathname;
        v.zName = "failing";
        v.xOpen = open;
        v.xDelete = remove;
        v.xAccess = access;
        v.xFullPathname = fullPath;
        v.xDlOpen = dlOpen;
        v.xDlError = dlError;
        v.xDlSym = dlSym;
        v.xDlClose = dlClose;
        v.xRandomness = randomness;
        v.xSleep = sleep;
        v.xCurrentTime = currentTime;
        v.xGetLastError = lastError;
        v.xCurrentTimeInt64 = currentTime64;
        return v;
    }();
    // The 1 makes it the default, so code that opens a database without naming a VFS gets it.
    static const int registered = sqlite3_vfs_register(&vfs, 1);
    (void)registered;
    return &vfs;
}

}  // namespace

void set(Fault wanted) {
    install();
    fault = wanted;
}

}  // namespace failing_vfs
