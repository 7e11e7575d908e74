#include "platform/ersetzung.h"

#include "platform/abbruch.h"
#include "platform/datei.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes reach the file in pieces of this size: an output made of many small
// writes (a PDF, a PNG) costs few system calls.
constexpr std::size_t PufferGroesse = 1 << 16;

// The temporary file's name: ".<name>.<pid>-<n>.tmp" beside the target.
std::string tempName(const std::string& name, long pid, int n) {
    return "." + name + "." + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
}

// The target's name and the process id in a name made by tempName; false
// for any other name.
bool zerlegeTempName(const std::string& eintrag, std::string& name, long& pid) {
    const std::string ende = ".tmp";
    if (eintrag.size() <= 1 + ende.size() || eintrag[0] != '.' ||
        eintrag.compare(eintrag.size() - ende.size(), ende.size(), ende))
        return false;
    const std::size_t punkt = eintrag.rfind('.', eintrag.size() - ende.size() - 1);
    if (punkt == std::string::npos || punkt <= 1) return false;
    const std::string mitte = eintrag.substr(punkt + 1, eintrag.size() - ende.size() - punkt - 1);
    const std::size_t strich = mitte.find('-');
    if (strich == 0 || strich == std::string::npos || strich + 1 == mitte.size()) return false;
    pid = 0;
    for (std::size_t i = 0; i < mitte.size(); ++i) {
        const char c = mitte[i];
        if (i == strich) continue;
        if (c < '0' || c > '9') return false;
        if (i < strich) {
            if (pid > 100000000) return false;
            pid = pid * 10 + (c - '0');
        }
    }
    name = eintrag.substr(1, punkt - 1);
    return pid > 0;
}

// Removes a temporary file that a run killed during its save left behind:
// ours (same owner) and of a process that no longer runs.
void entferneVerwaist(const std::string& pfad, long pid) {
    if (pid == ::getpid()) return;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) return;
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        ::unlink(pfad.c_str());
}

// The leftovers of folders read ahead (see TVerwaisteVorab): for each folder,
// the names of temporary files by their target's name, with their processes.
struct TVorgelesen {
    std::unordered_map<std::string, std::vector<std::pair<std::string, long>>> JeZiel;
    int Halter = 0;
};
std::mutex vorgeleseneSperre;
std::unordered_map<std::string, TVorgelesen> vorgelesene;

std::string ordnerSchluessel(const std::filesystem::path& verzeichnis) {
    std::string s = verzeichnis.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s.empty() ? "." : s;
}

// Removes the temporary files for this target that earlier runs left.
void entferneVerwaiste(const std::filesystem::path& verzeichnis, const std::string& name) {
    {
        std::unique_lock<std::mutex> sperre(vorgeleseneSperre);
        const auto ordner = vorgelesene.find(ordnerSchluessel(verzeichnis));
        if (ordner != vorgelesene.end()) {
            const auto ziel = ordner->second.JeZiel.find(name);
            if (ziel == ordner->second.JeZiel.end()) return;
            const auto reste = std::move(ziel->second);
            ordner->second.JeZiel.erase(ziel);
            sperre.unlock();
            for (const auto& [eintrag, pid] : reste)
                entferneVerwaist((verzeichnis / eintrag).string(), pid);
            return;
        }
    }
    DIR* d = ::opendir(verzeichnis.c_str());
    if (!d) return;
    std::string ziel;
    long pid = 0;
    while (const dirent* e = ::readdir(d))
        if (zerlegeTempName(e->d_name, ziel, pid) && ziel == name)
            entferneVerwaist((verzeichnis / e->d_name).string(), pid);
    ::closedir(d);
}

// Anyone may put a link into a sticky folder such as /tmp, where it waits for
// another user's output to be written through it onto a file of theirs. A
// link there is followed only when it is ours or the folder owner's, as the
// kernel's protected_symlinks decides for opening.
bool folgtVerweis(const std::string& pfad) {
    struct stat verweis {};
    if (::lstat(pfad.c_str(), &verweis) != 0 || !S_ISLNK(verweis.st_mode)) return true;
    std::filesystem::path verzeichnis = std::filesystem::path(pfad).parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";
    struct stat ordner {};
    if (::stat(verzeichnis.c_str(), &ordner) != 0 || (ordner.st_mode & S_ISVTX) == 0) return true;
    return verweis.st_uid == ::geteuid() || verweis.st_uid == ordner.st_uid;
}

} // namespace

TErsetzung::TErsetzung(std::string pfad) : Pfad(std::move(pfad)) {}

TErsetzung::~TErsetzung() {
    verwirf();
}

bool TErsetzung::scheitere(int nummer) {
    // Only the first error since oeffne is kept, as later ones are mere consequences. A zero
    // becomes EIO, so that ok() is false after every failure.
    if (Fehlernummer == 0) Fehlernummer = nummer ? nummer : EIO;
    verwirf();
    return false;
}

void TErsetzung::verwirf() {
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
    if (!Temp.empty()) {
        ::unlink(Temp.c_str());
        vergissTemporaer(Temp);
    }
    Temp.clear();
    Puffer.clear();
}

bool TErsetzung::oeffne() {
    namespace fs = std::filesystem;
    verwirf();
    Fehlernummer = 0;
    Sondergrund.clear();
    Direkt = false;
    std::error_code ec;
    fs::path ziel(Pfad);
    if (!folgtVerweis(Pfad)) {
        Sondergrund = "a link that another user owns in a sticky folder, which is not followed";
        return scheitere(EACCES);
    }
    if (fs::is_symlink(ziel, ec)) {
        fs::path echt = fs::weakly_canonical(ziel, ec);
        if (!ec) ziel = echt;
    }
    Ziel = ziel.string();
    fs::path verzeichnis = ziel.parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";
    const std::string name = ziel.filename().string();

    struct stat alt {};
    const bool gabEs = ::stat(Ziel.c_str(), &alt) == 0;
    // A write-protected file stays as it is, even for a user whom the
    // folder's permissions would let replace it.
    if (gabEs && S_ISREG(alt.st_mode)) {
        if ((alt.st_mode & 0222) == 0) return scheitere(EACCES);
        if (::access(Ziel.c_str(), W_OK) != 0) return scheitere(errno);
    } else if (gabEs && S_ISCHR(alt.st_mode)) {
        // A character device (/dev/null, a terminal) is written into: a file
        // renamed over it would replace the device itself.
        Direkt = true;
        Fd = ::open(Ziel.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (Fd < 0) return scheitere(errno);
        Puffer.reserve(PufferGroesse);
        return true;
    } else if (gabEs) {
        if (S_ISDIR(alt.st_mode)) return scheitere(EISDIR);
        Sondergrund = keineDateiGrund(alt.st_mode);
        return scheitere(EINVAL);
    }

    entferneVerwaiste(verzeichnis, name);
    for (int versuch = 0; Fd < 0 && versuch < 100; ++versuch) {
        Temp = (verzeichnis / tempName(name, ::getpid(), versuch)).string();
        // Noted before it exists: a signal that ends the run removes it.
        merkeTemporaer(Temp);
        Fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd < 0) {
            const int fehler = errno;
            vergissTemporaer(Temp);
            if (fehler != EEXIST) {
                Temp.clear();
                return scheitere(fehler);
            }
        }
    }
    if (Fd < 0) {
        Temp.clear();
        return scheitere(EEXIST);
    }
    if (gabEs && S_ISREG(alt.st_mode) && ::fchmod(Fd, alt.st_mode & 07777) != 0)
        return scheitere(errno);
    Puffer.reserve(PufferGroesse);
    return true;
}

bool TErsetzung::leere() {
    for (std::size_t geschrieben = 0; geschrieben < Puffer.size();) {
        // write may take only part of the bytes, so the loop goes on from where it stopped.
        ssize_t n = ::write(Fd, Puffer.data() + geschrieben, Puffer.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return scheitere(errno);
        if (n == 0) return scheitere(ENOSPC);
        geschrieben += static_cast<std::size_t>(n);
    }
    Puffer.clear();
    return true;
}

bool TErsetzung::schreibe(const char* daten, std::size_t laenge) {
    if (Fd < 0) return scheitere(Fehlernummer ? Fehlernummer : EBADF);
    // Emptied first, so that bytes reach the file in the order of the calls.
    if (Puffer.size() + laenge > PufferGroesse && !leere()) return false;
    // Here the buffer is empty: had it held even one byte, the line above would have written it
    // out. A piece this large is therefore written at once.
    if (laenge >= PufferGroesse) {
        Puffer.assign(daten, laenge);
        return leere();
    }
    Puffer.append(daten, laenge);
    return true;
}

bool TErsetzung::schliesseAb() {
    if (Fd < 0) return scheitere(Fehlernummer ? Fehlernummer : EBADF);
    if (!leere()) return false;
    if (Direkt) {
        const int fd = Fd;
        Fd = -1;
        return ::close(fd) == 0 || scheitere(errno);
    }
    // Without the flush a crash right after the rename could leave an empty file.
    if (::fsync(Fd) != 0) return scheitere(errno);
    const int fd = Fd;
    Fd = -1;
    if (::close(fd) != 0) return scheitere(errno);
    if (::rename(Temp.c_str(), Ziel.c_str()) != 0) return scheitere(errno);
    vergissTemporaer(Temp);
    Temp.clear();
    std::filesystem::path verzeichnis = std::filesystem::path(Ziel).parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";
    int dir = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string TErsetzung::fehler() const {
    return "Cannot write " + Anzeigename(Pfad) + ": " + grund();
}

std::string TErsetzung::grund() const {
    return Sondergrund.empty() ? std::strerror(Fehlernummer) : Sondergrund;
}

TVerwaisteVorab::TVerwaisteVorab(const std::string& verzeichnis)
    : Schluessel(ordnerSchluessel(verzeichnis)) {
    TVorgelesen gelesen;
    if (DIR* d = ::opendir(Schluessel.c_str())) {
        std::string ziel;
        long pid = 0;
        while (const dirent* e = ::readdir(d))
            if (zerlegeTempName(e->d_name, ziel, pid) && pid != ::getpid())
                gelesen.JeZiel[ziel].emplace_back(e->d_name, pid);
        ::closedir(d);
    }
    const std::lock_guard<std::mutex> sperre(vorgeleseneSperre);
    TVorgelesen& eintrag = vorgelesene[Schluessel];
    if (eintrag.Halter++ == 0) eintrag.JeZiel = std::move(gelesen.JeZiel);
}

TVerwaisteVorab::~TVerwaisteVorab() {
    const std::lock_guard<std::mutex> sperre(vorgeleseneSperre);
    const auto it = vorgelesene.find(Schluessel);
    if (it != vorgelesene.end() && --it->second.Halter == 0) vorgelesene.erase(it);
}

bool ersetzeDatei(const std::string& pfad, const std::string& inhalt, std::string* grund) {
    TErsetzung datei(pfad);
    if (datei.oeffne() && datei.schreibe(inhalt.data(), inhalt.size()) && datei.schliesseAb())
        return true;
    if (grund) *grund = datei.grund();
    return false;
}

std::string ersetzeDateiMitMeldung(const std::string& pfad, const std::string& inhalt) {
    TErsetzung datei(pfad);
    if (datei.oeffne() && datei.schreibe(inhalt.data(), inhalt.size()) && datei.schliesseAb())
        return {};
    return datei.fehler();
}
