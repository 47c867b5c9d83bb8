#pragma once

// A SQLite VFS over the system one that fails on demand, for the faults a test cannot make for
// real when it runs as root (a read-only folder) or would take a whole disk (disk full).
namespace failing_vfs {

enum class Fault {
    None,
    ReadOnly,  // opening for writing fails as it does on a read-only folder
    DiskFull,  // every write fails as it does on a full disk
    ShmFull,   // the WAL index (-shm) cannot grow, as on a disk too full for it
};

// Installs the VFS as the default (once) and sets the fault for every connection from now on.
void set(Fault fault);

class Scoped {
public:
    explicit Scoped(Fault fault) { set(fault); }
    ~Scoped() { set(Fault::None); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
};

}  // namespace failing_vfs
