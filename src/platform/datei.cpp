#include "platform/datei.h"

#include "platform/grossblock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string Anzeigename(const std::string& pfad) {
    std::string n = pfad;
    for (char& c : n)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return n;
}

namespace {

[[noreturn]] void scheitere(const std::string& pfad, const char* was, int fehler) {
    throw TDateiFehler("cannot " + std::string(was) + " " + Anzeigename(pfad) + ": " +
                       std::strerror(fehler));
}

// 67108864 -> "67,108,864".
std::string mitTausendern(std::uint64_t n) {
    std::string s = std::to_string(n);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
        s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

// The classic message stays as it always was.
std::string grenzeText(bool modern) {
    return modern ? mitTausendern(MaxDateiLaengeModern) + " bytes (64 MB)"
                  : std::to_string(MaxTextLaenge) + " bytes";
}

[[noreturn]] void zuGross(const std::string& pfad, bool modern) {
    throw TDateiZuGross(Anzeigename(pfad) + " is too large: more than " + grenzeText(modern));
}

class TDateiHandle {
  public:
    explicit TDateiHandle(int fd) : fd_(fd) {}
    ~TDateiHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDateiHandle(const TDateiHandle&) = delete;
    TDateiHandle& operator=(const TDateiHandle&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the last writes reached the file.
    bool schliesse() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

constexpr std::size_t BomLaenge = 3;

} // namespace

const char* keineDateiGrund(unsigned art) {
    switch (art & S_IFMT) {
    case S_IFIFO:
        return "not a regular file but a FIFO";
    case S_IFSOCK:
        return "not a regular file but a socket";
    case S_IFCHR:
    case S_IFBLK:
        return "not a regular file but a device";
    default:
        return "not a regular file";
    }
}

int oeffneZumLesen(const std::string& pfad, std::string& grund) {
    // The type is checked before the opening, which would block on a FIFO
    // until a writer comes; the opening itself does not block either, in
    // case the name was replaced meanwhile.
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        grund = keineDateiGrund(st.st_mode);
        return -1;
    }
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        grund = std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        grund = std::strerror(errno);
    } else if (S_ISREG(st.st_mode)) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return fd;
    } else {
        grund = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : keineDateiGrund(st.st_mode);
    }
    ::close(fd);
    return -1;
}

std::string zuGrossText(const std::string& was, std::uint64_t laenge, bool modern) {
    return was + " of " + std::to_string(laenge) + " bytes exceeds the limit of " +
           (modern ? mitTausendern(MaxTextLaengeModern) + " bytes" : grenzeText(false));
}

std::string ladeQuelltext(const std::string& pfad, bool modern) {
    std::string grund;
    TDateiHandle datei(oeffneZumLesen(pfad, grund));
    if (datei.get() < 0) throw TDateiFehler("cannot open " + Anzeigename(pfad) + ": " + grund);
    struct stat st {};
    if (::fstat(datei.get(), &st) != 0) scheitere(pfad, "read", errno);

    // Dropping the mark shortens the text and line-end conversion only
    // lengthens it, so a file longer than the limit plus a mark is refused
    // before it is read. A file that grows meanwhile is read until it ends
    // or passes that bound.
    const std::size_t obergrenze = (modern ? MaxDateiLaengeModern : MaxTextLaenge) + BomLaenge;
    if (static_cast<std::uint64_t>(st.st_size) > obergrenze) zuGross(pfad, modern);
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size) + 1);
    grosseSeitenFuer(text.data(), text.capacity());
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t gelesen = 0;
    for (;;) {
        if (gelesen == text.size()) text.resize(std::min(text.size() * 2, obergrenze + 1));
        ssize_t n = ::read(datei.get(), text.data() + gelesen, text.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            scheitere(pfad, "read", errno);
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
        if (gelesen > obergrenze) zuGross(pfad, modern);
    }
    text.resize(gelesen);

    if (text.compare(0, BomLaenge, "\xEF\xBB\xBF") == 0) text.erase(0, BomLaenge);
    // Every line end becomes CR LF: a lone LF (Linux) and a lone CR (old
    // Mac) in any mixture with CR LF, so that every line is a line.
    const std::size_t L = text.size();
    std::size_t einzeln = 0;
    for (std::size_t i = 0; i < L; ++i) {
        if (text[i] == '\n')
            ++einzeln;
        else if (text[i] == '\r' && (i + 1 == L || text[i + 1] != '\n'))
            ++einzeln;
        else if (text[i] == '\r')
            ++i; // CR LF stays
    }
    if (modern ? L > MaxDateiLaengeModern : L + einzeln > MaxTextLaenge) zuGross(pfad, modern);
    if (einzeln > 0) {
        std::string mitCrLf;
        mitCrLf.reserve(L + einzeln);
        for (std::size_t i = 0; i < L; ++i) {
            const char c = text[i];
            if (c == '\r') {
                mitCrLf += "\r\n";
                if (i + 1 < L && text[i + 1] == '\n') ++i;
            } else if (c == '\n') {
                mitCrLf += "\r\n";
            } else {
                mitCrLf.push_back(c);
            }
        }
        text = std::move(mitCrLf);
    }
    if (text.size() > (modern ? MaxTextLaengeModern : MaxTextLaenge)) zuGross(pfad, modern);
    return text;
}
