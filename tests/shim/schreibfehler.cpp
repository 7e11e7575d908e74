// A full file system for tests, preloaded into the program under test:
// writes to files under the folders named by VELTRANO_VOLL_IN (one, or
// several separated by ':') succeed for
// VELTRANO_VOLL_NACH bytes in all and then fail with ENOSPC; with
// VELTRANO_FSYNC_FEHLER set, fsync and fdatasync of such files fail with EIO.
// Everything else (the terminal, pipes, other folders) is left alone. A test
// that runs in the process itself finds veltranoSchreibfehler to know that the
// library is loaded.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The budget left, or -1 for none; a new value of VELTRANO_VOLL_NACH (a test
// may set it while it runs) starts a new budget.
long long Rest = -1;
char Grenze[32] = "";

long long& rest() {
    const char* w = std::getenv("VELTRANO_VOLL_NACH");
    if (!w) w = "";
    if (std::strncmp(w, Grenze, sizeof Grenze) != 0) {
        std::strncpy(Grenze, w, sizeof Grenze - 1);
        Rest = *w ? std::atoll(w) : -1;
    }
    return Rest;
}

bool betroffen(int fd) {
    const char* ordner = std::getenv("VELTRANO_VOLL_IN");
    if (!ordner || !*ordner) return false;
    char name[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = ::readlink(link.c_str(), name, sizeof name - 1);
    if (n <= 0) return false;
    name[n] = 0;
    for (const char* anfang = ordner; *anfang;) {
        const char* ende = std::strchr(anfang, ':');
        const std::size_t laenge = ende ? std::size_t(ende - anfang) : std::strlen(anfang);
        if (laenge > 0 && std::strncmp(name, anfang, laenge) == 0) return true;
        if (!ende) break;
        anfang = ende + 1;
    }
    return false;
}

template <class F> F naechste(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t write(int fd, const void* daten, size_t laenge) {
    static auto echt = naechste<ssize_t (*)(int, const void*, size_t)>("write");
    if (laenge > 0 && betroffen(fd)) {
        // Many threads write at once (the parts of a PDF of many sources):
        // the budget is one for them all.
        static std::mutex sperre;
        const std::lock_guard<std::mutex> l(sperre);
        if (rest() < 0) return echt(fd, daten, laenge);
        if (rest() == 0) {
            errno = ENOSPC;
            return -1;
        }
        if (static_cast<long long>(laenge) > rest()) laenge = static_cast<size_t>(rest());
        ssize_t n = echt(fd, daten, laenge);
        if (n > 0) rest() -= n;
        return n;
    }
    return echt(fd, daten, laenge);
}

namespace {
template <class F> int synchron(F echt, int fd) {
    if (std::getenv("VELTRANO_FSYNC_FEHLER") && betroffen(fd)) {
        errno = EIO;
        return -1;
    }
    return echt(fd);
}
} // namespace

extern "C" int fsync(int fd) {
    static auto echt = naechste<int (*)(int)>("fsync");
    return synchron(echt, fd);
}

extern "C" int fdatasync(int fd) {
    static auto echt = naechste<int (*)(int)>("fdatasync");
    return synchron(echt, fd);
}

extern "C" int veltranoSchreibfehler() {
    return 1;
}
