/*
 * Finds the source position where a name is defined, reading units from disk as needed. nameAn
 * picks the name out of a line, TEinheitenvorrat locates and reads files, and findeDefinition
 * builds a TCodebasis from them and lets its suche decide. The store keeps folder listings and
 * read units, and checks them against the disk on each request by time, for files also by size.
 * Files are read in parallel only inside ladeAlle; the tables themselves are changed by the
 * calling thread.
 */
#include "projekt/definition.h"

#include "constructs/laden.h"
#include "platform/aufzeichnung.h"
#include "platform/meldung.h"
#include "projekt/namen.h"
#include "projekt/woerter.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Messages of a unit read for the lookup go nowhere: the user asked for a
// name, not for that file.
class TStillesZiel : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};

// The value serves only to be compared with an earlier one; -1 means the time could not be read.
std::int64_t zeitVon(const fs::path& p) {
    std::error_code ec;
    const auto t = fs::last_write_time(p, ec);
    return ec ? -1 : static_cast<std::int64_t>(t.time_since_epoch().count());
}

// A bare file name has an empty parent path, which could not be listed as a folder; "." stands for
// it.
std::string ordnerVon(const std::string& pfad) {
    const fs::path o = fs::path(pfad).parent_path();
    return o.empty() ? std::string(".") : o.string();
}

} // namespace

// Picks the word that covers pos, the end being exclusive. In "Foo.Bar" position 5 gives Name
// "Bar" and Vorne "Foo", while position 3, the point, gives an empty name. Reserved words give
// none either, unless written with "&".
TNamensstelle nameAn(std::string_view zeile, std::size_t pos) {
    TNamensstelle s;
    std::string_view vorige;
    zerlegeWoerter(zeile, [&](const TWort& w) {
        const std::string_view t = zeile.substr(w.Anfang, w.Laenge);
        if (s.Name.empty() && w.Anfang <= pos && pos < w.Anfang + w.Laenge &&
            (t[0] == '&' || !istReserviert(Suchname(t)))) {
            s.Name = std::string(t);
            s.Anfang = w.Anfang;
            s.Laenge = w.Laenge;
            if (w.NachPunkt && !vorige.empty()) s.Vorne = std::string(vorige);
        }
        vorige = t;
    });
    return s;
}

// Returns the stored listing, which a later call for the same folder may clear and refill. The
// time is taken before the listing, so a change in between shows up as a different time on the
// next call. A folder without a readable time is listed anew on each call.
const std::map<std::string, std::string>& TEinheitenvorrat::inhalt(const std::string& ordner) {
    TOrdner& o = Ordnerinhalte[ordner];
    const std::int64_t zeit = zeitVon(ordner);
    if (zeit == o.Zeit && zeit != -1) return o.Dateien;
    o.Zeit = zeit;
    o.Dateien.clear();
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        // A separate error code: an entry that cannot be examined is passed over without ending
        // the loop through ec.
        std::error_code f;
        if (!it->is_regular_file(f)) continue;
        // The first of two names that differ only in case wins, by name.
        const std::string name = it->path().filename().string();
        // The order in which a folder is listed is unspecified; comparing the paths makes the
        // choice the same each time.
        auto [stelle, neu] = o.Dateien.emplace(Suchname(name), it->path().string());
        if (!neu && it->path().string() < stelle->second) stelle->second = it->path().string();
    }
    return o.Dateien;
}

std::string TEinheitenvorrat::findeEinheit(std::string_view name, const std::string& von) {
    std::vector<std::string> namen{Suchname(name)};
    // For "System.SysUtils" the file names tried start with "system.sysutils", then with
    // "sysutils".
    if (const std::size_t punkt = namen[0].rfind('.'); punkt != std::string::npos)
        namen.push_back(namen[0].substr(punkt + 1));
    std::vector<std::string> ordner{ordnerVon(von)};
    for (const std::string& o : Ordner)
        if (std::find(ordner.begin(), ordner.end(), o) == ordner.end()) ordner.push_back(o);
    // The full name is tried in all folders before the short one, so a full match in a distant
    // folder beats a short match beside the source. Within a folder the order of the endings
    // decides.
    for (const std::string& n : namen)
        for (const std::string& o : ordner) {
            const auto& dateien = inhalt(o);
            for (const char* endung : {".pas", ".pp", ".p"})
                if (auto it = dateien.find(n + endung); it != dateien.end()) return it->second;
        }
    return {};
}

std::string TEinheitenvorrat::findeInclude(std::string_view name, const std::string& von) {
    const fs::path n(Suchname(name));
    const std::string datei = n.filename().string();
    // Beside the source, in its "include" folder (as the LCL keeps them),
    // then in the folders searched for units; a name with a folder in it is
    // looked up below each.
    std::vector<fs::path> orte{fs::path(ordnerVon(von)), fs::path(ordnerVon(von)) / "include"};
    for (const std::string& o : Ordner)
        orte.emplace_back(o);
    for (const fs::path& ort : orte) {
        const std::string ordner = (ort / n.parent_path()).lexically_normal().string();
        const auto& dateien = inhalt(ordner.empty() ? std::string(".") : ordner);
        if (auto it = dateien.find(datei); it != dateien.end()) return it->second;
        // A name that has an extension must match as it stands; only a bare one is tried with the
        // endings.
        if (n.has_extension()) continue;
        for (const char* endung : {".inc", ".pp", ".pas"})
            if (auto it = dateien.find(datei + endung); it != dateien.end()) return it->second;
    }
    return {};
}

// Sets groesse and zeit even when the answer is false, since the callers pass them on to lies as
// the stamp of the new entry. A missing file has size -1 and so is not current.
bool TEinheitenvorrat::aktuell(const TGelesen& e, const std::string& pfad, std::int64_t& groesse,
                               std::int64_t& zeit) {
    std::error_code ec;
    const auto g = fs::file_size(pfad, ec);
    groesse = ec ? -1 : static_cast<std::int64_t>(g);
    zeit = zeitVon(pfad);
    return e.Groesse == groesse && e.Zeit == zeit && groesse >= 0;
}

// Reads one file without touching the store's tables, which lets ladeAlle run it on several
// threads. The stamp was taken before the reading, so a file changed meanwhile is read again next
// time. A failed read keeps its stamp too, with Ok unset, and is not repeated until the file
// changes.
TEinheitenvorrat::TGelesen TEinheitenvorrat::lies(const std::string& pfad, std::int64_t groesse,
                                                  std::int64_t zeit) const {
    TGelesen e;
    e.Groesse = groesse;
    e.Zeit = zeit;
    // The sink and the capture's values are the thread's own.
    TStillesZiel still;
    const TMeldungszielWahl wahl(still);
    TAufzeichnungsCanvas leinwand(nullptr, false);
    std::optional<TDokument> d = ladeDokument(pfad, {.Regeln = Regeln, .PaintBox = &leinwand});
    if (d) {
        e.Einheit = erfasseEinheit(pfad, *d->Wurzel, *d->Parser);
        // The tree goes with d: nothing may point into it.
        for (TRoutinenEintrag& r : e.Einheit.Routinen)
            r.Element = nullptr;
        e.Ok = true;
    }
    return e;
}

// The pointer leads into the store: a later call that finds the file changed overwrites the unit
// behind it. Null means the file could not be loaded.
const TEinheit* TEinheitenvorrat::lade(const std::string& pfad) {
    TGelesen& e = Einheiten[pfad];
    std::int64_t groesse = 0, zeit = 0;
    if (!aktuell(e, pfad, groesse, zeit)) e = lies(pfad, groesse, zeit);
    return e.Ok ? &e.Einheit : nullptr;
}

void TEinheitenvorrat::ladeAlle(const std::vector<std::string>& pfade) {
    struct TAuftrag {
        std::string Pfad;
        std::int64_t Groesse, Zeit;
        TGelesen Ergebnis;
    };
    std::vector<TAuftrag> auftraege;
    for (const std::string& p : pfade) {
        std::int64_t groesse = 0, zeit = 0;
        const bool doppelt = std::any_of(auftraege.begin(), auftraege.end(),
                                         [&](const TAuftrag& a) { return a.Pfad == p; });
        // Runs before any thread starts, because Einheiten[p] may insert an entry.
        if (!doppelt && !aktuell(Einheiten[p], p, groesse, zeit))
            auftraege.push_back({p, groesse, zeit, {}});
    }
    std::atomic<std::size_t> naechster{0};
    const auto arbeite = [&] {
        while (true) {
            // The atomic counter hands each index to one thread only, so no two threads write the
            // same Ergebnis. auftraege must not grow while they run.
            const std::size_t i = naechster++;
            if (i >= auftraege.size()) return;
            auftraege[i].Ergebnis =
                lies(auftraege[i].Pfad, auftraege[i].Groesse, auftraege[i].Zeit);
        }
    };
    // hardware_concurrency may return 0. The calling thread works as well: 3 jobs on 8 cores start
    // 2 helpers, a single job none.
    const std::size_t kerne = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helfer;
    for (std::size_t t = 1; t < std::min(kerne, auftraege.size()); ++t)
        helfer.emplace_back(arbeite);
    arbeite();
    for (std::thread& t : helfer)
        t.join();
    // Only after the joins are the results complete and the table free to be written.
    for (TAuftrag& a : auftraege)
        Einheiten[a.Pfad] = std::move(a.Ergebnis);
}

namespace {

// Adds the include files of unit i of basis (found beside it) to basis,
// each once.
void nimmIncludes(TCodebasis& basis, std::size_t i, TEinheitenvorrat& vorrat) {
    // Copies, not references: the push_back below may move the elements of basis.Einheiten.
    const std::vector<std::string> includes = basis.Einheiten[i].Includes;
    const std::string von = basis.Einheiten[i].Pfad;
    for (const std::string& inc : includes) {
        const std::string pfad = vorrat.findeInclude(inc, von);
        if (pfad.empty()) continue;
        // An include file shared by two units is entered once; ordne then links it to both.
        const bool da = std::any_of(basis.Einheiten.begin(), basis.Einheiten.end(),
                                    [&](const TEinheit& e) { return e.Pfad == pfad; });
        if (da) continue;
        if (const TEinheit* e = vorrat.lade(pfad)) {
            // A copy goes into basis, so the change of Art leaves the stored unit as it was read.
            basis.Einheiten.push_back(*e);
            // What an include file's text calls a unit (no heading) is an
            // include file to the lookup.
            basis.Einheiten.back().Art = TEinheitsArt::Include;
        }
    }
}

// The targets are indexes and fit only the basis they were found in. Their order is kept, the best
// candidate first.
std::vector<TDefinition> alsDefinitionen(const TCodebasis& basis, const std::vector<TZiel>& ziele) {
    std::vector<TDefinition> d;
    for (const TZiel& z : ziele) {
        const TEinheit& e = basis.Einheiten[static_cast<std::size_t>(z.Einheit)];
        if (z.Routine < 0) {
            d.push_back({e.Pfad, e.Kopfzeile, e.Name, true});
        } else {
            const TRoutinenEintrag& r = e.Routinen[static_cast<std::size_t>(z.Routine)];
            d.push_back({e.Pfad, r.Zeile, r.Name, false});
        }
    }
    return d;
}

} // namespace

// Tries three stages, from cheap to costly: a uses clause on the lines von to bis, then the unit
// with its include files, then the units it uses. The first stage with a result ends the search.
std::vector<TDefinition> findeDefinition(const TEinheit& hier, std::int32_t von, std::int32_t bis,
                                         std::string_view name, std::string_view vorne,
                                         TEinheitenvorrat& vorrat) {
    if (name.empty()) return {};
    const std::string gesucht = Suchname(name);
    // A name of a uses clause: its unit's file ("System.SysUtils" by any of
    // its parts).
    for (const TUsesEintrag& u : hier.Uses) {
        if (u.Zeile < von || u.Zeile > bis) continue;
        const std::string ganz = Suchname(u.Name);
        bool teil = false;
        // Compares part by part: "system.sysutils" gives "system" for a = 0 and "sysutils" for a =
        // 7, then a = 16 exceeds the length 15 and ends the loop.
        for (std::size_t a = 0; a <= ganz.size();) {
            const std::size_t e = std::min(ganz.find('.', a), ganz.size());
            teil = teil || ganz.compare(a, e - a, gesucht) == 0;
            a = e + 1;
        }
        if (!teil) continue;
        const std::string pfad = vorrat.findeEinheit(u.Name, hier.Pfad);
        // The name is known to be a unit's, so without a file the search ends here instead of
        // trying the routines.
        if (pfad.empty()) return {};
        const TEinheit* e = vorrat.lade(pfad);
        return {{pfad, e ? e->Kopfzeile : 1, e ? e->Name : u.Name, true}};
    }

    TCodebasis basis;
    // The unit asked about must stay at index 0: both calls of suche and the renaming of its
    // clauses below count on it.
    basis.Einheiten.push_back(hier);
    nimmIncludes(basis, 0, vorrat);
    basis.ordne();
    std::vector<TZiel> ziele = basis.suche(0, von, name, vorne);
    if (!ziele.empty()) return alsDefinitionen(basis, ziele);

    // Not in the unit itself: its uses clauses' units, in their order. They
    // and their include files are read at once first.
    std::vector<std::string> pfade(hier.Uses.size());
    // pfade runs parallel to hier.Uses; a unit that is not found leaves an empty entry so that the
    // indexes keep matching.
    for (std::size_t i = 0; i < hier.Uses.size(); ++i)
        pfade[i] = vorrat.findeEinheit(hier.Uses[i].Name, hier.Pfad);
    vorrat.ladeAlle(pfade);
    // The include names are known only once the units are read, hence a second round of ladeAlle.
    // Empty paths can be removed here, as nothing counts on the positions in this list.
    std::vector<std::string> includes;
    for (const std::string& p : pfade)
        if (const TEinheit* e = p.empty() ? nullptr : vorrat.lade(p))
            for (const std::string& inc : e->Includes)
                includes.push_back(vorrat.findeInclude(inc, p));
    std::erase(includes, std::string());
    vorrat.ladeAlle(includes);
    // By index: the units pushed move the first one's clauses.
    for (std::size_t i = 0; i < hier.Uses.size(); ++i) {
        const std::string& pfad = pfade[i];
        // The unit itself is in basis already, perhaps with newer content than its file.
        if (pfad.empty() || pfad == hier.Pfad) continue;
        const bool da = std::any_of(basis.Einheiten.begin(), basis.Einheiten.end(),
                                    [&](const TEinheit& e) { return e.Pfad == pfad; });
        if (da) continue;
        const TEinheit* e = vorrat.lade(pfad);
        if (!e) continue;
        // The clause names the unit by the name the file was found by
        // ("System.UnitC" for a unit UnitC): the lookup knows it by its own.
        basis.Einheiten[0].Uses[i].Name = e->Name;
        basis.Einheiten.push_back(*e);
        nimmIncludes(basis, basis.Einheiten.size() - 1, vorrat);
    }
    // The indexes from the first ordne know neither the added units nor the changed clause names.
    basis.ordne();
    return alsDefinitionen(basis, basis.suche(0, von, name, vorne));
}
