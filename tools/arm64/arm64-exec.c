// Starts arm64 programs as a kernel that hands them to qemu-user would (binfmt_misc), for a
// machine without that: preloaded into the building machine's programs (the tests' scripts,
// dbus-run-session, timeout) and, through qemu, into the arm64 ones, it turns an exec of an arm64
// executable into an exec of qemu-aarch64-static over the arm64 root. Each side keeps its own
// preloaded copy: LD_PRELOAD is set for the program started as its side needs it.
//
// In the arm64 programs it also makes Qt start processes with fork(): Qt takes pidfds to be
// there when waitid(P_PIDFD) knows them, as it does under qemu 7.2, whose clone refuses
// CLONE_PIDFD ("fork failure: Invalid argument").
//
// Environment: QUIZMARA_ARM64_ROOT (the root), QUIZMARA_ARM64_HOST_PRELOAD and
// QUIZMARA_ARM64_GUEST_PRELOAD (this file built for each side).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

extern char** environ;

static const char Emulator[] = "/usr/bin/qemu-aarch64-static";
static const char PreloadPrefix[] = "LD_PRELOAD=";
// qemu looks for a program's files in the root first, but not on every call: Qt looks for its
// plug-in folder with faccessat, which qemu leaves alone, so Qt is told where the folder is.
static const char PluginPathPrefix[] = "QT_PLUGIN_PATH=";
static const char PluginFolder[] = "/usr/lib/aarch64-linux-gnu/qt6/plugins";
enum { ElfHeaderBytes = 20, ElfMachineOffset = 18, ElfMachineAarch64 = 183 };

typedef int (*ExecveFunction)(const char*, char* const[], char* const[]);
// Looked up once, at load: after a fork in a program with threads, the loader's lock may be held.
// Each result is stored, so that no lookup is a tail call, which would make the loader the
// caller that RTLD_NEXT counts from.
static ExecveFunction nextExecve;
#ifdef __aarch64__
typedef long (*SyscallFunction)(long, ...);
static SyscallFunction nextSyscall;
#endif

__attribute__((constructor)) static void findNextFunctions(void) {
    nextExecve = (ExecveFunction)dlsym(RTLD_NEXT, "execve");
#ifdef __aarch64__
    nextSyscall = (SyscallFunction)dlsym(RTLD_NEXT, "syscall");
#endif
}

static int isArm64Executable(const char* path) {
    unsigned char header[ElfHeaderBytes];
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    const ssize_t got = read(fd, header, sizeof header);
    close(fd);
    return got == (ssize_t)sizeof header && memcmp(header, "\177ELF", 4) == 0 &&
           (header[ElfMachineOffset] | header[ElfMachineOffset + 1] << 8) == ElfMachineAarch64;
}

static size_t count(char* const list[]) {
    size_t n = 0;
    while (list != NULL && list[n] != NULL) {
        ++n;
    }
    return n;
}

// The environment with LD_PRELOAD naming the copy for the side the program runs on, into
// space for count(envp) + 2 entries.
static void withPreload(char* const envp[], const char* preload, char* out[]) {
    size_t n = 0;
    for (size_t i = 0; envp != NULL && envp[i] != NULL; ++i) {
        if (strncmp(envp[i], PreloadPrefix, sizeof PreloadPrefix - 1) != 0) {
            out[n++] = envp[i];
        }
    }
    if (preload != NULL) {
        out[n++] = (char*)preload;
    }
    out[n] = NULL;
}

int execve(const char* path, char* const argv[], char* const envp[]) {
    const char* root = getenv("QUIZMARA_ARM64_ROOT");
    const int arm64 = root != NULL && isArm64Executable(path);
    const char* side =
        getenv(arm64 ? "QUIZMARA_ARM64_GUEST_PRELOAD" : "QUIZMARA_ARM64_HOST_PRELOAD");
    // The started program's LD_PRELOAD entry; execve copies it before this frame goes.
    char preload[4096];
    const char* setting = NULL;
    if (side != NULL && strlen(side) + sizeof PreloadPrefix < sizeof preload) {
        strcpy(preload, PreloadPrefix);
        strcat(preload, side);
        setting = preload;
    }
    char** environment = alloca((count(envp) + 2) * sizeof(char*));
    withPreload(envp, setting, environment);
    if (!arm64) {
        return nextExecve(path, argv, environment);
    }
    // qemu-aarch64-static -L ROOT [-E QT_PLUGIN_PATH=...] -0 ARGV0 PATH ARGV1...
    const size_t argc = count(argv);
    char** emulated = alloca((argc + 8) * sizeof(char*));
    size_t n = 0;
    emulated[n++] = (char*)Emulator;
    emulated[n++] = (char*)"-L";
    emulated[n++] = (char*)root;
    char pluginPath[4096];
    if (getenv("QT_PLUGIN_PATH") == NULL &&
        strlen(root) + sizeof PluginPathPrefix + sizeof PluginFolder < sizeof pluginPath) {
        strcpy(pluginPath, PluginPathPrefix);
        strcat(pluginPath, root);
        strcat(pluginPath, PluginFolder);
        emulated[n++] = (char*)"-E";
        emulated[n++] = pluginPath;
    }
    emulated[n++] = (char*)"-0";
    emulated[n++] = argc > 0 ? argv[0] : (char*)path;
    emulated[n++] = (char*)path;
    for (size_t i = 1; i < argc; ++i) {
        emulated[n++] = argv[i];
    }
    emulated[n] = NULL;
    return nextExecve(Emulator, emulated, environment);
}

int execv(const char* path, char* const argv[]) {
    return execve(path, argv, environ);
}

int execvpe(const char* file, char* const argv[], char* const envp[]) {
    if (strchr(file, '/') != NULL) {
        return execve(file, argv, envp);
    }
    const char* path = getenv("PATH");
    if (path == NULL) {
        path = "/usr/local/bin:/usr/bin:/bin";
    }
    const size_t fileLength = strlen(file);
    char* candidate = alloca(strlen(path) + fileLength + 2);
    int error = ENOENT;
    for (const char* start = path;; ++start) {
        const char* end = strchrnul(start, ':');
        const size_t dirLength = (size_t)(end - start);
        memcpy(candidate, start, dirLength);
        candidate[dirLength] = '/';
        memcpy(candidate + dirLength + 1, file, fileLength + 1);
        execve(candidate, argv, envp);
        if (errno != ENOENT && errno != ENOTDIR) {
            error = errno;
        }
        if (*end == '\0') {
            break;
        }
        start = end;
    }
    errno = error;
    return -1;
}

int execvp(const char* file, char* const argv[]) {
    return execvpe(file, argv, environ);
}

#ifdef __aarch64__
long syscall(long number, ...) {
    long arguments[6];
    va_list list;
    va_start(list, number);
    for (int i = 0; i < 6; ++i) {
        arguments[i] = va_arg(list, long);
    }
    va_end(list);
    // As a kernel without pidfds answers.
    if (number == SYS_waitid && arguments[0] == P_PIDFD) {
        errno = EINVAL;
        return -1;
    }
    return nextSyscall(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4],
                       arguments[5]);
}
#endif
