/*
 * Turns a folder or a project file into a list of source paths. A folder goes straight to
 * sammleQuellen(); a project file is read, and what it names is looked up relative to its own
 * folder through TOrdnerinhalt, which lists a folder once and finds names whatever their case. The
 * paths are then normalized, sorted and passed through sammleQuellen() as well. Whatever is
 * skipped on the way becomes a message in Fehler and does not stop the run.
 */
#include "export/projektquellen.h"

#include "export/quellen.h"
#include "platform/datei.h"
#include "projekt/namen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool istQuelle(const fs::path& p) {
    std::string e = p.extension().string();
    for (char& c : e)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == ".pas" || e == ".pp" || e == ".p" || e == ".dpr" || e == ".lpr" || e == ".inc";
}

// The files of one folder by their Suchname (a project written on Windows
// names "Unit1.pas" for "unit1.pas").
class TOrdnerinhalt {
  public:
    // A folder that cannot be read leaves an empty listing, which is kept like any other, so it is
    // not tried again. Of two files whose names differ in case alone, the one met first stays. The
    // reference remains valid when more folders are added, as a std::map does not move its
    // elements.
    const std::map<std::string, std::string>& von(const fs::path& ordner) {
        auto [it, neu] = inhalte_.try_emplace(ordner.string());
        if (neu) {
            std::error_code ec;
            for (fs::directory_iterator d(ordner, ec), ende; !ec && d != ende; d.increment(ec)) {
                std::error_code typ;
                if (d->is_regular_file(typ))
                    it->second.emplace(Suchname(d->path().filename().string()), d->path().string());
            }
        }
        return it->second;
    }
    // The file of that name in the folder, its case aside; empty: none.
    std::string finde(const fs::path& datei) {
        std::error_code ec;
        // The exact spelling wins over one that differs in case. Just the file name is matched
        // loosely; the folder part must be right as it stands.
        if (fs::is_regular_file(datei, ec)) return datei.string();
        const auto& inhalt = von(datei.parent_path());
        const auto it = inhalt.find(Suchname(datei.filename().string()));
        return it == inhalt.end() ? std::string{} : it->second;
    }

  private:
    std::map<std::string, std::map<std::string, std::string>> inhalte_;
};

// The path is shortened as text, without asking the file system: "../lib/a.pas" below "proj"
// becomes "lib/a.pas".
fs::path unter(const fs::path& basis, const std::string& pfad) {
    const fs::path p(pfad);
    return (p.is_absolute() ? p : basis / p).lexically_normal();
}

} // namespace

TProjekt sammleProjekt(const std::string& pfad) {
    TProjekt pr;
    pr.Pfad = pfad;
    std::error_code ec;
    if (fs::is_directory(pfad, ec)) {
        pr.Ordner = pfad;
        TQuellenliste q = sammleQuellen({pfad}, true);
        pr.Dateien = std::move(q.Dateien);
        pr.Fehler = std::move(q.Fehler);
        return pr;
    }
    pr.Art = Projektart(pfad);
    // A bare "app.lpr" has an empty parent path; "." stands in for it.
    const fs::path basis = fs::path(pfad).parent_path().empty()
                               ? fs::path(".")
                               : fs::path(pfad).parent_path().lexically_normal();
    pr.Ordner = basis.string();
    std::string text;
    try {
        text = ladeQuelltext(pfad, true);
    } catch (const TDateiFehler& f) {
        pr.Fehler.emplace_back(f.what());
        return pr;
    }
    const TProjektangaben a = leseProjektdatei(pr.Art, text);
    TOrdnerinhalt ordner;
    std::vector<std::string> dateien;
    if (pr.Art == TProjektart::Programm) dateien.push_back(pfad);
    std::vector<std::string> genannt = a.Dateien;
    // The main file's place in front affects just the order of the messages, as the files found
    // are sorted later.
    if (!a.Hauptdatei.empty()) genannt.insert(genannt.begin(), a.Hauptdatei);
    for (const std::string& d : genannt) {
        const fs::path p = unter(basis, d);
        std::string gefunden = ordner.finde(p);
        if (gefunden.empty())
            pr.Fehler.push_back("skipped " + p.string() + ": there is no such file");
        else
            dateien.push_back(std::move(gefunden));
    }
    // The project's folder comes first, so a unit there is found before one of the same name in a
    // search path. Unlike the search paths, it does not give all its sources.
    std::vector<fs::path> suchorte{basis};
    for (const std::string& s : a.Suchpfade) {
        const fs::path p = unter(basis, s);
        if (!fs::is_directory(p, ec)) {
            pr.Fehler.push_back("skipped search path " + p.string() + ": there is no such folder");
            continue;
        }
        suchorte.push_back(p);
        for (const auto& [name, datei] : ordner.von(p))
            if (istQuelle(datei)) dateien.push_back(datei);
    }
    for (const std::string& m : a.Makros)
        pr.Fehler.push_back("skipped search path " + m + ": only the IDE knows its macros");
    for (const std::string& u : a.Units)
        for (const fs::path& ort : suchorte) {
            // The folder counts before the extension: foo.p in the first folder ends the search
            // before foo.pas in the second is tried.
            std::string gefunden;
            for (const char* endung : {".pas", ".pp", ".p"})
                if (gefunden.empty()) gefunden = ordner.finde(ort / (u + endung));
            if (!gefunden.empty()) {
                dateien.push_back(std::move(gefunden));
                break;
            }
        }
    // "src/./a.pas" and "src/a.pas" must become the same text first, and sorting must bring equal
    // paths together, as std::unique drops neighbours only.
    for (std::string& d : dateien)
        d = fs::path(d).lexically_normal().string();
    std::sort(dateien.begin(), dateien.end());
    dateien.erase(std::unique(dateien.begin(), dateien.end()), dateien.end());
    // The same file reached twice (through a link, a hard link) is taken once.
    TQuellenliste q = sammleQuellen(dateien, true);
    pr.Dateien = std::move(q.Dateien);
    pr.Fehler.insert(pr.Fehler.end(), q.Fehler.begin(), q.Fehler.end());
    return pr;
}
