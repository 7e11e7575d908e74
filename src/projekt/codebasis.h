#pragma once
// A code base: its units and a lookup of names across them. A name is looked
// up as Pascal's scopes would find it, without a compiler: first in the same
// unit (the routines nested in the routine at that place and in those around
// it, then the methods of the class whose method it is, then the unit's own
// routines, include files counted as part of the unit that takes them in),
// then in the units of its uses clauses in their order. Overloads are not
// told apart by their parameters and "with" scopes are not known: those give
// several candidates or a wrong one.
#include "projekt/einheit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What a name leads to: a routine of a unit, or the unit itself (Routine -1).
struct TZiel {
    std::int32_t Einheit = -1;
    std::int32_t Routine = -1;
    friend bool operator==(const TZiel&, const TZiel&) = default;
};

// A place in a unit's text where a name leads into the code base.
struct TVerweis {
    std::uint32_t Anfang = 0; // byte offset in the text, from 0
    std::uint32_t Laenge = 0;
    std::int32_t Zeile = 0;
    std::int32_t VonRoutine = -1; // the routine the place lies in, or -1
    TZiel Ziel;                   // the first candidate
    bool Uses = false;            // a name in a uses clause (Ziel is a unit)
};

class TCodebasis {
  public:
    std::vector<TEinheit> Einheiten;

    // Builds the indexes over Einheiten; again after Einheiten changed.
    void ordne();

    // The unit named name (case-blind, "&" dropped), or -1; the first of
    // several with that name.
    std::int32_t einheitNamens(std::string_view name) const;
    // The innermost routine of unit einheit whose lines hold zeile, or -1.
    std::int32_t routineAn(std::int32_t einheit, std::int32_t zeile) const;

    // The candidates for name at source line zeile of unit einheit; vorne is
    // what stands before it with a point ("Self", a unit or a class name),
    // empty for none. The candidates of the innermost scope that has any,
    // in order; a unit's name leads to the unit.
    std::vector<TZiel> suche(std::int32_t einheit, std::int32_t zeile, std::string_view name,
                             std::string_view vorne = {}) const;

    // The names in text (the text of unit einheit) that lead somewhere:
    // the names of its uses clauses and the calls in its routines and
    // blocks. The heading names of routines and the interface part are
    // declarations, not calls, and are left out.
    std::vector<TVerweis> verweise(std::int32_t einheit, std::string_view text) const;

  private:
    struct TStelle {
        std::int32_t Einheit, Routine;
    };
    // The units taken as the same unit: itself, its include files and, for
    // an include file, the units that take it in (and theirs).
    std::vector<std::int32_t> umfeld(std::int32_t einheit) const;
    // The units its uses clauses name (of the unit that takes an include file in).
    std::vector<std::int32_t> benutzte(std::int32_t einheit) const;
    bool sichtbar(std::int32_t einheit, const TRoutinenEintrag& r) const;

    std::unordered_map<std::string, std::int32_t> einheitNamen_;          // Suchname -> unit
    std::unordered_map<std::string, std::vector<TStelle>> routinenNamen_; // Kurzname -> routines
    std::vector<std::vector<std::int32_t>> includes_; // unit -> its include files
    std::vector<std::vector<std::int32_t>> nehmer_;   // include file -> units taking it in
};
