#pragma once
// The routines of a captured source and their figures: how many source lines
// each takes, how deep its statements nest and how many decisions it makes.
// The outline, the project's table, --routines and the documentation site
// all read these.
#include <cstdint>
#include <string>
#include <vector>

class TParser;
class TStruk;

struct TRoutinenEintrag {
    std::string Name;         // as its heading names it, generics left out: "TFoo.Bar", "Inner"
    std::string Klasse;       // "TFoo" for a method "TFoo.Bar", otherwise empty
    std::string Kurzname;     // the last part of Name: "Bar"; empty for an anonymous method
    std::int32_t Eltern = -1; // the enclosing routine (an index into the same list), or -1
    std::int32_t Zeile = 0;   // the source line of the heading
    std::int32_t Letzte = 0;  // the last source line, nested routines included
    std::int32_t Zeilen = 0;  // Letzte - Zeile + 1
    // The deepest nesting of statements that hold statements (if, case,
    // while, for, repeat, with, try) in the routine's own body; 0 for a
    // body of plain statements. Nested routines count for themselves.
    std::int32_t Tiefe = 0;
    // The usual cyclomatic count less one: each if, case arm, loop, "and"
    // and "or" in the condition of an if, while or until, and except handler.
    std::int32_t Entscheidungen = 0;
    // The heading's text as bytes of the source (1-based, both included).
    std::int32_t KopfAnfang = 0, KopfEnde = 0;
    TStruk* Element = nullptr; // the routine's element in the tree read; not owned
};

// The routines below wurzel in source order, each enclosing routine before
// the routines nested in it. quelle is the parser of the tree.
std::vector<TRoutinenEintrag> sammleRoutinen(TStruk& wurzel, const TParser& quelle);

// The name shown for routine i in a flat list: nested routines after their
// enclosing one with "/" ("TFoo.Bar/Inner"); an anonymous method as
// "(anonymous)".
std::string Anzeigename(const std::vector<TRoutinenEintrag>& routinen, std::size_t i);

// The heading's routine name from the heading text ("procedure TFoo.Bar(x:
// Integer);" -> "TFoo.Bar", "function TList<T>.Get: T;" -> "TList.Get");
// empty when it names none.
std::string RoutinennameAus(std::string_view kopf);
