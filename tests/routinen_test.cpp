// The routines of a source and their figures, on small units.
#include "constructs/laden.h"
#include "platform/aufzeichnung.h"
#include "projekt/routinen.h"
#include "source/parser.h"
#include "source/symbolmengen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string unit(const std::string& implementation) {
    return "unit u;\ninterface\nimplementation\n" + implementation + "end.\n";
}

// "name line lines depth decisions" for each routine, one a line.
std::string figuren(const std::string& quelle, Regelwerk regeln = Regelwerk::modern) {
    initSymbolMengen();
    // Declared before the document, which is given its address, so that it is destroyed after it.
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d = erfasseText(crlf(quelle), regeln, &leinwand);
    const std::vector<TRoutinenEintrag> rs = sammleRoutinen(*d.Wurzel, *d.Parser);
    std::ostringstream s;
    // The name is asked for with the whole list and an index because a nested routine shows its
    // outer one too, as in "TFoo.Bar/Inner".
    for (std::size_t i = 0; i < rs.size(); ++i)
        s << Anzeigename(rs, i) << " " << rs[i].Zeile << " " << rs[i].Zeilen << " " << rs[i].Tiefe
          << " " << rs[i].Entscheidungen << "\n";
    return s.str();
}

} // namespace

// In the second row the while, the if, the and and the or make 4 decisions at depth 2. In the
// repeat row all four constructs add depth, but only the repeat, its or and the for are decisions:
// with and try/finally count for nesting alone. A case counts by its arms, so "2, 3: b" is one
// decision.
TEST(Routinen, FiguresCountDecisionsAndNestingOfEachRoutineAlone) {
    struct Fall {
        const char* was;
        std::string quelle;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"plain statements", unit("procedure P;\nbegin\n  a;\n  b;\nend;\n"), "P 4 5 0 0\n"},
        {"if with and/or in its condition, nested in a loop",
         unit("procedure P;\nbegin\n  while a do\n    if (b and c) or d then e;\nend;\n"),
         "P 4 5 2 4\n"},
        {"words in strings and names that hold and/or do not count",
         unit("procedure P;\nbegin\n  if orange = 'a or b' then x;\nend;\n"), "P 4 4 1 1\n"},
        {"case arms count, its else and end do not",
         unit("procedure P;\nbegin\n  case k of\n    1: a;\n    2, 3: b;\n  else c;\n  end;\n"
              "end;\n"),
         "P 4 8 1 2\n"},
        {"repeat with a condition, for, with and try nest",
         unit("procedure P;\nbegin\n  repeat\n    for i := 1 to 2 do\n      with q do\n"
              "        try x; finally y; end;\n  until a or b;\nend;\n"),
         "P 4 8 4 3\n"},
        {"each on handler is a decision",
         unit("procedure P;\nbegin\n  try x;\n  except\n    on E: EA do a;\n    on E: EB do b;\n"
              "  end;\nend;\n"),
         "P 4 8 1 2\n"},
        {"an except part without handlers is one decision",
         unit("procedure P;\nbegin\n  try x; except y; end;\nend;\n"), "P 4 4 1 1\n"},
        {"a nested routine has its own figures; the outer one's lines include it",
         unit("procedure TFoo.Bar(x: Integer);\n  procedure Inner;\n  begin\n    if a then b;\n"
              "  end;\nbegin\n  Inner;\nend;\n"),
         "TFoo.Bar 4 8 0 0\nTFoo.Bar/Inner 5 4 1 1\n"},
        {"generics and escaped names",
         unit("function TList<T>.Get(i: Integer): T;\nbegin\nend;\n"
              "function &End: Integer;\nbegin\nend;\n"),
         "TList.Get 4 3 0 0\n&End 7 3 0 0\n"},
    };
    // The row's description is printed on failure, as the figures alone would not tell which
    // source was captured.
    for (const Fall& f : faelle)
        EXPECT_EQ(figuren(f.quelle), f.erwartet) << f.was;
}

// Type parameters are dropped at every level of a qualified name, and a comment before the name is
// skipped. A heading without a name, or with a keyword in its place, gives an empty string.
TEST(Routinen, ANameIsReadFromTheHeading) {
    EXPECT_EQ(RoutinennameAus("procedure TFoo.Bar(x: Integer);"), "TFoo.Bar");
    EXPECT_EQ(RoutinennameAus("class function TA.B.Create: TA;"), "TA.B.Create");
    EXPECT_EQ(RoutinennameAus("function TDict<K, V>.TPair<X>.Key: K;"), "TDict.TPair.Key");
    EXPECT_EQ(RoutinennameAus("procedure { a comment } Run; overload;"), "Run");
    EXPECT_EQ(RoutinennameAus("procedure(x: Integer)"), "");
    EXPECT_EQ(RoutinennameAus("procedure begin"), "");
    EXPECT_EQ(RoutinennameAus("operator ** (bas,expo : float) e: float; inline;"), "operator **");
    EXPECT_EQ(RoutinennameAus("operator := (const s: string) r: TFoo;"), "operator :=");
    // For a class operator the word "operator" moves behind the type, directly before the
    // operator's own name.
    EXPECT_EQ(RoutinennameAus("class operator TFoo.Implicit(a: Integer): TFoo;"),
              "TFoo.operator Implicit");
}
