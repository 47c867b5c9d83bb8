/* Preloaded into the game by scripts/kill-test.sh and scripts/disk-full-test.sh: counts every
 * write and fsync on the settings store's files (settings.db, -wal, -shm, -journal) and, at the
 * chosen one, kills the process before it, kills it half-way through a write (a torn write), or
 * fails it and every later one as a full disk does. "readonly" refuses to open the store's files
 * for writing and says no folder is writable, as a read-only data folder does (for root too).
 *   LEAPLING_FAULT        kill | torn | full | readonly | count
 *   LEAPLING_FAULT_AT     the 1-based number of the call to act on (kill, torn, full)
 *   LEAPLING_FAULT_COUNT  file that gets the number of calls when the process exits (count) */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static long calls;

static int isStoreFile(int fd) {
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = 0;
    return strstr(target, "settings.db") != NULL;
}

static const char* mode(void) {
    const char* m = getenv("LEAPLING_FAULT");
    return m ? m : "";
}

/* 0: go on; 1: fail with ENOSPC; 2: write half and be killed (writes only). */
static int decide(int fd, int isWrite) {
    if (!isStoreFile(fd)) return 0;
    long at = atol(getenv("LEAPLING_FAULT_AT") ? getenv("LEAPLING_FAULT_AT") : "0");
    long n = ++calls;
    if (strcmp(mode(), "full") == 0 && at > 0 && n >= at) return 1;
    if (at <= 0 || n != at) return 0;
    if (strcmp(mode(), "kill") == 0) raise(SIGKILL);
    if (strcmp(mode(), "torn") == 0) {
        if (isWrite) return 2;
        raise(SIGKILL);
    }
    return 0;
}

ssize_t write(int fd, const void* buf, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    switch (decide(fd, 1)) {
        case 1: errno = ENOSPC; return -1;
        case 2: real(fd, buf, count / 2); raise(SIGKILL);
    }
    return real(fd, buf, count);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
    static ssize_t (*real)(int, const void*, size_t, off_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite64");
    switch (decide(fd, 1)) {
        case 1: errno = ENOSPC; return -1;
        case 2: real(fd, buf, count / 2, offset); raise(SIGKILL);
    }
    return real(fd, buf, count, offset);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) { return pwrite64(fd, buf, count, offset); }

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    if (decide(fd, 0) == 1) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    if (decide(fd, 0) == 1) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd);
}

static int refused(const char* path, int flags) {
    return strcmp(mode(), "readonly") == 0 && path && strstr(path, "settings.db") &&
           (flags & (O_WRONLY | O_RDWR | O_CREAT));
}

#define OPEN_WRAPPER(name)                                                   \
    int name(const char* path, int flags, ...) {                             \
        static int (*real)(const char*, int, ...);                           \
        if (!real) real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, #name); \
        mode_t permissions = 0;                                              \
        if (flags & O_CREAT) {                                               \
            va_list args;                                                    \
            va_start(args, flags);                                           \
            permissions = (mode_t)va_arg(args, int);                         \
            va_end(args);                                                    \
        }                                                                    \
        if (refused(path, flags)) {                                          \
            errno = EACCES;                                                  \
            return -1;                                                       \
        }                                                                    \
        return real(path, flags, permissions);                               \
    }
OPEN_WRAPPER(open)
OPEN_WRAPPER(open64)

int access(const char* path, int how) {
    static int (*real)(const char*, int);
    if (!real) real = (int (*)(const char*, int))dlsym(RTLD_NEXT, "access");
    if (strcmp(mode(), "readonly") == 0 && (how & W_OK)) {
        errno = EACCES;
        return -1;
    }
    return real(path, how);
}

__attribute__((destructor)) static void reportCount(void) {
    const char* file = getenv("LEAPLING_FAULT_COUNT");
    if (strcmp(mode(), "count") != 0 || !file) return;
    FILE* out = fopen(file, "w");
    if (!out) return;
    fprintf(out, "%ld\n", calls);
    fclose(out);
}
