#pragma once
// Go to definition without a compiler: the name at a place of a line, and
// the routines or the unit it leads to. The unit of the place is looked in
// first (with its include files); only when it has no candidate are the
// units of its uses clauses found on disk, read and looked in, in the order
// of the clauses (TCodebasis::suche decides the order within each).
// Overloads are not told apart by their parameters and "with" scopes are not
// known: those give several candidates or a wrong one.
#include "projekt/codebasis.h"
#include "source/regelwerk.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A name where it stands in a line of source text.
struct TNamensstelle {
    std::string Name;  // as written ("&Begin" with its "&"); empty: no name there
    std::string Vorne; // the word right before it with a point ("Self", a unit
                       // or class name); empty for none
    std::uint32_t Anfang = 0, Laenge = 0; // the name's bytes in the line
};

// The name that holds byte pos of zeile; reserved words are no names. The
// line is read on its own: a comment or string opened on an earlier line is
// not known.
TNamensstelle nameAn(std::string_view zeile, std::size_t pos);

// Where a name leads: a routine's heading, or a unit's heading.
struct TDefinition {
    std::string Pfad;
    std::int32_t Zeile = 1;
    std::string Name; // the routine's name as its heading gives it, or the unit's
    bool Einheit = false;
    friend bool operator==(const TDefinition&, const TDefinition&) = default;
};

// The units the lookup reads from disk, found by name in folders and kept
// while their files stay unchanged. Paths are used as given; callers pass
// absolute ones so that the same file is one entry.
class TEinheitenvorrat {
  public:
    explicit TEinheitenvorrat(Regelwerk regeln = Regelwerk::modern) : Regeln(regeln) {}

    // The folders searched for units after the folder of the place itself,
    // in order (the project's, those of the open documents).
    std::vector<std::string> Ordner;

    // The file of the unit named name (case-blind, "&" dropped; a dotted
    // name also by its last part): name.pas, .pp or .p in the folder of
    // the source von, then in Ordner; empty when there is none.
    std::string findeEinheit(std::string_view name, const std::string& von);
    // The file an include directive of the source von names ("{$I name}"
    // without an extension: name.inc, .pp, .pas): beside von, in its
    // "include" folder, then in Ordner; empty when there is none.
    std::string findeInclude(std::string_view name, const std::string& von);
    // The unit read from pfad, or none when it cannot be read (nothing is
    // shown to the user: a unit not found is simply not looked in).
    const TEinheit* lade(const std::string& pfad);
    // Reads those of pfade that are not kept or changed at once, on up to as
    // many threads as there are cores; lade then finds them kept.
    void ladeAlle(const std::vector<std::string>& pfade);

  private:
    // The files of a folder by their Suchname, read again when the folder
    // changed.
    const std::map<std::string, std::string>& inhalt(const std::string& ordner);
    struct TOrdner {
        std::int64_t Zeit = -1;
        std::map<std::string, std::string> Dateien;
    };
    struct TGelesen {
        std::int64_t Groesse = -1, Zeit = -1;
        bool Ok = false;
        TEinheit Einheit;
    };
    // Whether the kept entry e is that of the file as it is now (its size
    // and time, which are given back).
    static bool aktuell(const TGelesen& e, const std::string& pfad, std::int64_t& groesse,
                        std::int64_t& zeit);
    // The file read into an entry, on any thread.
    TGelesen lies(const std::string& pfad, std::int64_t groesse, std::int64_t zeit) const;
    Regelwerk Regeln;
    std::unordered_map<std::string, TOrdner> Ordnerinhalte;
    std::unordered_map<std::string, TGelesen> Einheiten;
};

// The candidates for name (vorne before it with a point, see TNamensstelle)
// at lines von .. bis of the unit hier (a diagram line may span several
// lines; the lookup takes its first): a name of a uses clause there leads
// to that unit's file, any other name to the routines and units
// TCodebasis::suche finds, first in hier, then in the units of its uses
// clauses. Empty when nothing is found.
std::vector<TDefinition> findeDefinition(const TEinheit& hier, std::int32_t von, std::int32_t bis,
                                         std::string_view name, std::string_view vorne,
                                         TEinheitenvorrat& vorrat);
