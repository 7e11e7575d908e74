#include "export/quellen.h"

#include "platform/datei.h"
#include "platform/dateikennung.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string klein(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the detour over unsigned char
    // for bytes from 0x80 up.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool istPascalQuelle(const fs::path& p, bool mitInc) {
    const std::string e = klein(p.extension().string());
    return e == ".pas" || e == ".pp" || e == ".p" || e == ".dpr" || e == ".lpr" ||
           (mitInc && e == ".inc");
}

// A folder by its device and inode: the same folder reached by two ways.
struct TOrdnerKennung {
    dev_t Geraet;
    ino_t Knoten;
    friend auto operator<=>(const TOrdnerKennung&, const TOrdnerKennung&) = default;
};

bool kennung(const std::string& pfad, TOrdnerKennung& k) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return false;
    k = {st.st_dev, st.st_ino};
    return true;
}

// Walks the folders below one folder named: every folder once, however
// often links lead to it; a link that leads back into a folder on its own
// way is a loop and is named, as is every folder that cannot be read.
class TOrdnerGang {
  public:
    TOrdnerGang(bool mitInc, std::vector<std::string>& fehler) : mitInc_(mitInc), fehler_(fehler) {}

    void gehe(const std::string& ordner, std::vector<std::string>& funde) {
        TOrdnerKennung k{};
        if (!kennung(ordner, k)) {
            fehler_.push_back("skipped " + ordner + ": " + std::strerror(errno));
            return;
        }
        std::vector<TOrdnerKennung> weg;
        std::vector<std::string> hier;
        besuche(ordner, k, weg, hier);
        std::sort(hier.begin(), hier.end());
        funde.insert(funde.end(), hier.begin(), hier.end());
    }

  private:
    void besuche(const std::string& ordner, TOrdnerKennung k, std::vector<TOrdnerKennung>& weg,
                 std::vector<std::string>& hier) {
        if (!besucht_.insert(k).second) return;
        std::error_code ec;
        fs::directory_iterator it(ordner, ec);
        if (ec) {
            fehler_.push_back("skipped " + ordner + ": " + ec.message());
            return;
        }
        // In name order, so that of two ways to one folder the first by name
        // is the one taken.
        std::vector<fs::directory_entry> eintraege;
        for (const fs::directory_iterator ende; it != ende; it.increment(ec)) {
            if (ec) break;
            eintraege.push_back(*it);
        }
        if (ec) fehler_.push_back("skipped " + ordner + ": " + ec.message());
        std::sort(eintraege.begin(), eintraege.end());
        weg.push_back(k);
        for (const fs::directory_entry& e : eintraege) {
            const std::string pfad = e.path().string();
            std::error_code typ;
            const fs::file_status ziel = e.status(typ);
            if (typ && istPascalQuelle(e.path(), mitInc_)) {
                // A link to nothing, or to what cannot be looked at.
                fehler_.push_back("skipped " + pfad + ": the link leads nowhere (" + typ.message() +
                                  ")");
            } else if (fs::is_directory(ziel)) {
                TOrdnerKennung u{};
                if (!kennung(pfad, u)) {
                    fehler_.push_back("skipped " + pfad + ": " + std::strerror(errno));
                } else if (std::find(weg.begin(), weg.end(), u) != weg.end()) {
                    fehler_.push_back("skipped " + pfad +
                                      ": the link leads back into a folder above it (a loop)");
                } else {
                    besuche(pfad, u, weg, hier);
                }
            } else if (istPascalQuelle(e.path(), mitInc_)) {
                struct stat st {};
                if (fs::is_regular_file(ziel))
                    hier.push_back(pfad);
                else if (::stat(pfad.c_str(), &st) == 0)
                    // A FIFO would make the run wait, a device read forever.
                    fehler_.push_back("skipped " + pfad + ": " + keineDateiGrund(st.st_mode));
            }
        }
        weg.pop_back();
    }

    bool mitInc_;
    std::vector<std::string>& fehler_;
    std::set<TOrdnerKennung> besucht_;
};

void durchsucheOrdner(const std::string& ordner, bool mitInc, std::vector<std::string>& funde,
                      std::vector<std::string>& fehler) {
    TOrdnerGang(mitInc, fehler).gehe(ordner, funde);
}

} // namespace

TQuellenliste sammleQuellen(const std::vector<std::string>& angaben, bool mitInc) {
    TQuellenliste l;
    std::vector<std::string> funde;
    for (const std::string& a : angaben) {
        struct stat st {};
        const bool da = ::stat(a.c_str(), &st) == 0;
        const int grund = errno;
        if (da && S_ISDIR(st.st_mode))
            durchsucheOrdner(a, mitInc, funde, l.Fehler);
        else if (da || grund != ENOENT || ::lstat(a.c_str(), &st) == 0)
            // A file named is taken; the loader says what is wrong with it
            // ("Permission denied", a FIFO, a dangling link), if anything.
            funde.push_back(a);
        else
            l.Fehler.push_back("Cannot open " + a + ": there is no such file or folder");
    }
    // The same file reached twice (named twice, through a link or a hard
    // link) is taken once.
    std::set<std::string> gesehenePfade;
    std::set<std::pair<std::uint64_t, std::uint64_t>> gesehen;
    for (std::string& f : funde) {
        TDateiKennung k;
        const bool neu = dateiKennung(f, k) ? gesehen.insert({k.Geraet, k.Knoten}).second
                                            : gesehenePfade.insert(f).second;
        if (neu) l.Dateien.push_back(std::move(f));
    }
    return l;
}

std::vector<std::string> Ausgabenamen(const std::vector<std::string>& quellen,
                                      const std::string& endung) {
    std::vector<std::string> namen;
    std::set<std::string> vergeben;
    for (const std::string& q : quellen) {
        std::string stamm = fs::path(q).stem().string();
        if (stamm.empty()) stamm = "source";
        std::string name = stamm + endung;
        // Each try starts again from stamm: a/unit.pas, b/Unit.pas and c/unit.pas give unit.svg,
        // Unit-2.svg and unit-3.svg.
        for (int n = 2; !vergeben.insert(klein(name)).second; ++n)
            name = stamm + "-" + std::to_string(n) + endung;
        namen.push_back(std::move(name));
    }
    return namen;
}
