/*
 * Indexes the units of a code base and answers which routines or units a name at a given place can
 * mean. ordne turns Einheiten into tables of unit names, routine names and include links, and the
 * lookups read those tables, so it has to run before them and again after a change to Einheiten.
 * Units and routines are handed around as indexes into those vectors, with -1 for none. suche
 * walks the scopes from the inside out and stops at the first one with a hit; verweise runs over a
 * whole text and asks suche about each word that may be a call.
 */
#include "projekt/codebasis.h"

#include "projekt/namen.h"
#include "projekt/woerter.h"

#include <algorithm>
#include <filesystem>

namespace {

std::string dateiname(const std::string& pfad) {
    return Suchname(std::filesystem::path(pfad).filename().string());
}

// Keeps a list free of duplicates and of -1, so callers can pass the result of a failed lookup
// straight in. The order of first insertion stays, and the candidate order of suche rests on it.
void fuegeAn(std::vector<std::int32_t>& l, std::int32_t e) {
    if (e >= 0 && std::find(l.begin(), l.end(), e) == l.end()) l.push_back(e);
}

} // namespace

void TCodebasis::ordne() {
    einheitNamen_.clear();
    routinenNamen_.clear();
    const auto n = static_cast<std::int32_t>(Einheiten.size());
    includes_.assign(Einheiten.size(), {});
    nehmer_.assign(Einheiten.size(), {});
    std::unordered_map<std::string, std::int32_t> dateien; // file name -> unit
    for (std::int32_t i = 0; i < n; ++i) {
        const TEinheit& e = Einheiten[static_cast<std::size_t>(i)];
        // emplace leaves an existing entry alone, so of two units with the same name the one with
        // the lower index is found. Include files get no entry here and cannot be reached by a
        // unit name.
        if (e.Art != TEinheitsArt::Include) einheitNamen_.emplace(Suchname(e.Name), i);
        dateien.emplace(dateiname(e.Pfad), i);
        for (std::size_t r = 0; r < e.Routinen.size(); ++r)
            if (!e.Routinen[r].Kurzname.empty())
                routinenNamen_[Suchname(e.Routinen[r].Kurzname)].push_back(
                    {i, static_cast<std::int32_t>(r)});
    }
    // A second pass, because a unit may take in a file that stands later in Einheiten: dateien has
    // to be complete first. Matching goes by file name alone, without the folder.
    for (std::int32_t i = 0; i < n; ++i)
        for (const std::string& inc : Einheiten[static_cast<std::size_t>(i)].Includes) {
            std::string d = dateiname(inc);
            auto it = dateien.find(d);
            // "{$I name}" without an extension means name.inc (or name.pp, name.pas).
            for (const char* endung : {".inc", ".pp", ".pas"})
                if (it == dateien.end() && std::filesystem::path(d).extension().empty())
                    it = dateien.find(d + endung);
            // A file that names itself is skipped; linking it would make it its own include file.
            if (it == dateien.end() || it->second == i) continue;
            fuegeAn(includes_[static_cast<std::size_t>(i)], it->second);
            fuegeAn(nehmer_[static_cast<std::size_t>(it->second)], i);
        }
}

std::int32_t TCodebasis::einheitNamens(std::string_view name) const {
    const auto it = einheitNamen_.find(Suchname(name));
    return it == einheitNamen_.end() ? -1 : it->second;
}

std::int32_t TCodebasis::routineAn(std::int32_t einheit, std::int32_t zeile) const {
    if (einheit < 0 || static_cast<std::size_t>(einheit) >= Einheiten.size()) return -1;
    const std::vector<TRoutinenEintrag>& rs = Einheiten[static_cast<std::size_t>(einheit)].Routinen;
    // Routines come in source order, each enclosing one before those nested
    // in it: the last one that holds the line is the innermost.
    std::int32_t beste = -1;
    for (std::size_t r = 0; r < rs.size() && rs[r].Zeile <= zeile; ++r)
        if (rs[r].Letzte >= zeile) beste = static_cast<std::int32_t>(r);
    return beste;
}

// Follows the include links in both directions until nothing new turns up. If units A and B both
// take in X, the result for A is A, X, B. The list grows while it is walked, hence the index
// instead of an iterator, and fuegeAn ends the walk on circular links. einheit must be a valid
// index.
std::vector<std::int32_t> TCodebasis::umfeld(std::int32_t einheit) const {
    std::vector<std::int32_t> u{einheit};
    for (std::size_t k = 0; k < u.size(); ++k) {
        const auto e = static_cast<std::size_t>(u[k]);
        for (std::int32_t i : includes_[e])
            fuegeAn(u, i);
        for (std::int32_t i : nehmer_[e])
            fuegeAn(u, i);
    }
    return u;
}

// Uses clauses of the whole umfeld count, so a place in an include file sees the units its taker
// uses. Names without a unit in the code base come back as -1 and are dropped by fuegeAn.
std::vector<std::int32_t> TCodebasis::benutzte(std::int32_t einheit) const {
    std::vector<std::int32_t> b;
    for (std::int32_t u : umfeld(einheit))
        for (const TUsesEintrag& name : Einheiten[static_cast<std::size_t>(u)].Uses)
            fuegeAn(b, einheitNamens(name.Name));
    return b;
}

bool TCodebasis::sichtbar(std::int32_t einheit, const TRoutinenEintrag& r) const {
    // Nested routines and methods are not reachable by their bare name from another unit.
    if (r.Eltern >= 0 || !r.Klasse.empty()) return false;
    const TEinheit& e = Einheiten[static_cast<std::size_t>(einheit)];
    if (e.Art == TEinheitsArt::Include) {
        // An include file's routines belong to the unit that takes it in.
        for (std::int32_t n : nehmer_[static_cast<std::size_t>(einheit)])
            if (sichtbar(n, r)) return true;
        return nehmer_[static_cast<std::size_t>(einheit)].empty();
    }
    if (!e.HatInterface) return e.Art != TEinheitsArt::Programm;
    // The binary search needs Oeffentlich sorted and its names in the form Suchname gives.
    return std::binary_search(e.Oeffentlich.begin(), e.Oeffentlich.end(), Suchname(r.Kurzname));
}

std::vector<TZiel> TCodebasis::suche(std::int32_t einheit, std::int32_t zeile,
                                     std::string_view name, std::string_view vorne) const {
    std::vector<TZiel> funde;
    if (einheit < 0 || static_cast<std::size_t>(einheit) >= Einheiten.size()) return funde;
    const std::string n = Suchname(name);
    const auto stellen = routinenNamen_.find(n);
    // An unknown routine name does not end the search: the name may still be that of a used unit.
    // The empty list gives the reference something that outlives the statement.
    static const std::vector<TStelle> keine;
    const std::vector<TStelle>& kandidaten =
        stellen == routinenNamen_.end() ? keine : stellen->second;
    const std::vector<TRoutinenEintrag>& eigene =
        Einheiten[static_cast<std::size_t>(einheit)].Routinen;
    const std::int32_t hier = routineAn(einheit, zeile);
    // The class of the method the place lies in (of its outermost routine).
    std::string klasse;
    // Climbs to the outermost routine, since a routine nested in a method carries its class only
    // through that method.
    for (std::int32_t r = hier; r >= 0; r = eigene[static_cast<std::size_t>(r)].Eltern)
        if (eigene[static_cast<std::size_t>(r)].Eltern < 0)
            klasse = Suchname(eigene[static_cast<std::size_t>(r)].Klasse);
    const std::vector<std::int32_t> gleiche = umfeld(einheit);
    auto inGleicher = [&](std::int32_t e) {
        return std::find(gleiche.begin(), gleiche.end(), e) != gleiche.end();
    };
    // Collects the methods of class k among the candidates, limited to the units inEinheit
    // accepts. k has to be in Suchname form already.
    auto methodenVon = [&](const std::string& k, auto&& inEinheit) {
        for (const TStelle& s : kandidaten) {
            const TRoutinenEintrag& r = Einheiten[static_cast<std::size_t>(s.Einheit)]
                                            .Routinen[static_cast<std::size_t>(s.Routine)];
            if (r.Eltern < 0 && Suchname(r.Klasse) == k && inEinheit(s.Einheit))
                funde.push_back({s.Einheit, s.Routine});
        }
    };

    if (!vorne.empty()) {
        const std::string v = Suchname(vorne);
        if (v == "self") {
            if (!klasse.empty()) methodenVon(klasse, inGleicher);
            return funde;
        }
        // A unit name wins over a class of the same name, and the search ends here even when that
        // unit offers nothing fitting.
        if (const std::int32_t u = einheitNamens(v); u >= 0) {
            const std::vector<std::int32_t> dort = umfeld(u);
            for (const TStelle& s : kandidaten)
                if (std::find(dort.begin(), dort.end(), s.Einheit) != dort.end() &&
                    sichtbar(s.Einheit, Einheiten[static_cast<std::size_t>(s.Einheit)]
                                            .Routinen[static_cast<std::size_t>(s.Routine)]))
                    funde.push_back({s.Einheit, s.Routine});
            return funde;
        }
        // A class name: its methods in the same unit first, then anywhere.
        methodenVon(v, inGleicher);
        if (funde.empty()) methodenVon(v, [](std::int32_t) { return true; });
        return funde;
    }

    // The routines nested in the routine at the place and in those around it
    // (and those routines themselves: a recursive call).
    for (std::int32_t r = hier; r >= 0; r = eigene[static_cast<std::size_t>(r)].Eltern) {
        // Each round widens the scope by one enclosing routine, and the first round with a hit
        // wins. The unit is compared first because s.Routine indexes eigene only for candidates of
        // this unit.
        for (const TStelle& s : kandidaten)
            if (s.Einheit == einheit &&
                (eigene[static_cast<std::size_t>(s.Routine)].Eltern == r || s.Routine == r))
                funde.push_back({s.Einheit, s.Routine});
        if (!funde.empty()) return funde;
    }
    if (!klasse.empty()) {
        methodenVon(klasse, inGleicher);
        if (!funde.empty()) return funde;
    }
    for (const TStelle& s : kandidaten) {
        const TRoutinenEintrag& r = Einheiten[static_cast<std::size_t>(s.Einheit)]
                                        .Routinen[static_cast<std::size_t>(s.Routine)];
        if (inGleicher(s.Einheit) && r.Eltern < 0 && r.Klasse.empty())
            funde.push_back({s.Einheit, s.Routine});
    }
    if (!funde.empty()) return funde;
    for (std::int32_t u : benutzte(einheit)) {
        // Units of the same umfeld were searched above, without the visibility test.
        if (inGleicher(u)) continue;
        // The name is the used unit's own: the target is the unit, and its routines are not
        // searched for it.
        if (Suchname(Einheiten[static_cast<std::size_t>(u)].Name) == n) {
            funde.push_back({u, -1});
            continue;
        }
        const std::vector<std::int32_t> dort = umfeld(u);
        for (const TStelle& s : kandidaten)
            if (std::find(dort.begin(), dort.end(), s.Einheit) != dort.end() &&
                sichtbar(s.Einheit, Einheiten[static_cast<std::size_t>(s.Einheit)]
                                        .Routinen[static_cast<std::size_t>(s.Routine)]))
                funde.push_back({s.Einheit, s.Routine});
    }
    return funde;
}

std::vector<TVerweis> TCodebasis::verweise(std::int32_t einheit, std::string_view text) const {
    std::vector<TVerweis> v;
    if (einheit < 0 || static_cast<std::size_t>(einheit) >= Einheiten.size()) return v;
    const TEinheit& e = Einheiten[static_cast<std::size_t>(einheit)];
    const std::vector<std::uint32_t> zeilen = Zeilenanfaenge(text);
    for (const TUsesEintrag& u : e.Uses) {
        const std::int32_t ziel = einheitNamens(u.Name);
        // A clause that leads back to the unit itself gives no reference.
        if (ziel >= 0 && ziel != einheit)
            v.push_back({u.Anfang, u.Laenge, u.Zeile, -1, {ziel, -1}, true});
    }
    // The headings of the routines, as byte ranges from 0, in source order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> koepfe;
    // KopfAnfang counts from 1 and becomes an offset from 0; the end is exclusive. A pair 11 and
    // 40 covers bytes 10 to 39. Entries with a start below 1 have no heading to skip.
    for (const TRoutinenEintrag& r : e.Routinen)
        if (r.KopfAnfang >= 1)
            koepfe.emplace_back(static_cast<std::uint32_t>(r.KopfAnfang - 1),
                                static_cast<std::uint32_t>(std::max(r.KopfEnde, r.KopfAnfang)));
    std::sort(koepfe.begin(), koepfe.end());
    // Calls stand in routines' bodies and in the blocks of programs and of
    // initialization parts: not before the implementation of a unit.
    bool zaehlt = e.Art != TEinheitsArt::Unit;
    // Moves only forward, which relies on the words arriving in text order and on koepfe being
    // sorted.
    std::size_t kopf = 0;
    std::string vorige; // the Suchname of the word before
    std::uint32_t voreEnde = 0;
    std::string_view vorWort;
    zerlegeWoerter(text, [&](const TWort& w) {
        const std::string_view t = text.substr(w.Anfang, w.Laenge);
        const std::string s = Suchname(t);
        // The values of the word before are taken and replaced ahead of all the returns below, so
        // that skipped words, such as "procedure" or "inherited", still count as the predecessor
        // of the next one.
        const std::string_view davor = vorWort;
        const bool punkt = w.NachPunkt && voreEnde > 0;
        vorWort = t;
        voreEnde = w.Anfang + w.Laenge;
        const std::string vorher = std::move(vorige);
        vorige = s;
        if (!zaehlt) {
            // With "&" in front the word is an ordinary identifier in Pascal and does not start
            // the implementation.
            if (s == "implementation" && t[0] != '&') zaehlt = true;
            return;
        }
        while (kopf < koepfe.size() && koepfe[kopf].second <= w.Anfang)
            ++kopf;
        if (kopf < koepfe.size() && koepfe[kopf].first <= w.Anfang) return;
        if (t[0] != '&' && istReserviert(s)) return;
        if (!punkt && (vorher == "procedure" || vorher == "function" || vorher == "constructor" ||
                       vorher == "destructor"))
            return; // a forward or external declaration
        // The ancestor's method, not the one of this class of the same name.
        if (!punkt && vorher == "inherited") return;
        // A cheap test before the costly suche. A name missing from this index could at best lead
        // to a unit, and such hits are dropped below anyway.
        if (routinenNamen_.find(s) == routinenNamen_.end()) return;
        const std::int32_t zeile = zeileBei(zeilen, w.Anfang);
        const std::vector<TZiel> z = suche(einheit, zeile, t, punkt ? davor : std::string_view{});
        if (z.empty() || z.front().Routine < 0) return;
        v.push_back({w.Anfang, w.Laenge, zeile, routineAn(einheit, zeile), z.front(), false});
    });
    // The uses clauses were all added before the calls; sorting brings both into text order.
    std::sort(v.begin(), v.end(),
              [](const TVerweis& a, const TVerweis& b) { return a.Anfang < b.Anfang; });
    return v;
}
