// A code base of three units and an include file: what each unit names, and
// the lookup of names across them.
#include "constructs/laden.h"
#include "platform/aufzeichnung.h"
#include "projekt/codebasis.h"
#include "source/parser.h"
#include "source/symbolmengen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

namespace {

const char* const EinheitA = "unit UnitA;\n"                         // 1
                             "interface\n"                           // 2
                             "uses UnitB, unitc;\n"                  // 3
                             "type TFoo = class\n"                   // 4
                             "  procedure Run;\n"                    // 5
                             "  procedure Shared;\n"                 // 6
                             "end;\n"                                // 7
                             "implementation\n"                      // 8
                             "uses System.Helpers;\n"                // 9
                             "{$I a_inc}\n"                          // 10
                             "procedure TFoo.Run;\n"                 // 11
                             "  procedure Step;\n"                   // 12
                             "  begin\n"                             // 13
                             "    Shared; Run;\n"                    // 14
                             "  end;\n"                              // 15
                             "begin\n"                               // 16
                             "  Step; STEP; Shared;\n"               // 17
                             "  Self.Shared; Only_C;\n"              // 18
                             "  UnitC.Shared; Hidden;\n"             // 19
                             "  &Begin; FromInc;\n"                  // 20
                             "end;\n"                                // 21
                             "procedure TFoo.Shared;\n"              // 22
                             "begin\n"                               // 23
                             "  Step; TFoo.Run; inherited Shared;\n" // 24
                             "end;\n"                                // 25
                             "procedure Free;\n"                     // 26
                             "begin\n"                               // 27
                             "  Shared;\n"                           // 28
                             "end;\n"                                // 29
                             "end.\n";

const char* const EinheitB = "unit UnitB;\n"
                             "interface\n"
                             "uses UnitC;\n"
                             "procedure Shared;\n"
                             "procedure &Begin;\n"
                             "implementation\n"
                             "procedure Shared;\n"
                             "begin\n"
                             "  Only_C;\n"
                             "end;\n"
                             "procedure &begin;\n"
                             "begin\n"
                             "end;\n"
                             "end.\n";

const char* const EinheitC = "unit UnitC;\n"
                             "interface\n"
                             "procedure Shared;\n"
                             "procedure Only_C;\n"
                             "implementation\n"
                             "procedure Shared; begin end;\n"
                             "procedure Only_C; begin end;\n"
                             "procedure Hidden; begin end;\n"
                             "end.\n";

const char* const Include = "procedure FromInc;\n"
                            "begin\n"
                            "end;\n";

class CodebasisTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto [pfad, text] :
             {std::pair{"p/a.pas", EinheitA}, {"p/sub/b.pas", EinheitB}, {"p/c.pp", EinheitC}}) {
            initSymbolMengen();
            TDokument d = erfasseText(crlf(text), Regelwerk::modern, &leinwand);
            texte.push_back(d.Parser->text());
            C.Einheiten.push_back(erfasseEinheit(pfad, *d.Wurzel, *d.Parser));
        }
        // The include file as its heading data and its one routine, made here
        // so that the lookup is tested whatever the diagram makes of a file
        // of bare routines.
        TEinheit inc;
        inc.Pfad = "p/a_inc.inc";
        leseKopfdaten(Include, inc);
        TRoutinenEintrag r;
        r.Name = r.Kurzname = "FromInc";
        r.Zeile = 1;
        r.Letzte = r.Zeilen = 3;
        inc.Routinen.push_back(r);
        C.Einheiten.push_back(std::move(inc));
        C.ordne();
    }

    // "unit.routine" of each candidate ("unit" for a unit).
    std::string ziele(const std::vector<TZiel>& z) const {
        std::string s;
        for (const TZiel& t : z) {
            const TEinheit& e = C.Einheiten[static_cast<std::size_t>(t.Einheit)];
            if (!s.empty()) s += " ";
            s += e.Name;
            if (t.Routine >= 0)
                s += "." + Anzeigename(e.Routinen, static_cast<std::size_t>(t.Routine));
        }
        return s;
    }
    std::string suche(int zeile, std::string_view name, std::string_view vorne = {}) const {
        return ziele(C.suche(0, zeile, name, vorne));
    }

    TAufzeichnungsCanvas leinwand{nullptr, false};
    std::vector<std::string> texte;
    TCodebasis C;
};

} // namespace

TEST_F(CodebasisTest, EachUnitKnowsItsNameUsesIncludesAndInterface) {
    const TEinheit& a = C.Einheiten[0];
    EXPECT_EQ(a.Name, "UnitA");
    EXPECT_EQ(a.Art, TEinheitsArt::Unit);
    ASSERT_EQ(a.Uses.size(), 3u);
    EXPECT_EQ(a.Uses[0].Name, "UnitB");
    EXPECT_EQ(a.Uses[1].Name, "unitc");
    EXPECT_EQ(a.Uses[2].Name, "System.Helpers");
    EXPECT_EQ(a.Uses[2].Zeile, 9);
    EXPECT_EQ(texte[0].substr(a.Uses[2].Anfang, a.Uses[2].Laenge), "System.Helpers");
    EXPECT_EQ(a.Includes, std::vector<std::string>{"a_inc"});
    EXPECT_EQ(C.Einheiten[1].Oeffentlich, (std::vector<std::string>{"begin", "shared"}));
    EXPECT_EQ(C.Einheiten[2].Oeffentlich, (std::vector<std::string>{"only_c", "shared"}));
    EXPECT_EQ(C.Einheiten[3].Art, TEinheitsArt::Include);
    EXPECT_EQ(C.Einheiten[3].Name, "a_inc");
    EXPECT_EQ(C.einheitNamens("UNITC"), 2);
    EXPECT_EQ(C.einheitNamens("a_inc"), -1);
    EXPECT_EQ(C.routineAn(0, 14), 1); // Step, inside TFoo.Run
    EXPECT_EQ(C.routineAn(0, 17), 0);
    EXPECT_EQ(C.routineAn(0, 8), -1);
}

TEST_F(CodebasisTest, ANameIsFoundInTheInnermostScopeThatHasIt) {
    struct Fall {
        int zeile;
        const char* name;
        const char* vorne;
        const char* erwartet;
    };
    const Fall faelle[] = {
        // A nested routine, from inside its routine, in any case of letters.
        {17, "Step", "", "UnitA.TFoo.Run/Step"},
        {17, "STEP", "", "UnitA.TFoo.Run/Step"},
        // ... but not from another routine.
        {24, "Step", "", ""},
        // The enclosing routine itself: a recursive call.
        {14, "Run", "", "UnitA.TFoo.Run"},
        // Methods of the class come before the unit's own and the used units'.
        {17, "Shared", "", "UnitA.TFoo.Shared"},
        {18, "Shared", "Self", "UnitA.TFoo.Shared"},
        {24, "Run", "TFoo", "UnitA.TFoo.Run"},
        // Outside a method: the used units in the order of the uses clause.
        {28, "Shared", "", "UnitB.Shared UnitC.Shared"},
        {18, "Only_C", "", "UnitC.Only_C"},
        // A unit's name before the point picks that unit.
        {19, "Shared", "UnitC", "UnitC.Shared"},
        // What a unit's interface does not declare is not seen from outside.
        {19, "Hidden", "", ""},
        // "&" escapes a reserved word; the names compare without it.
        {20, "&Begin", "", "UnitB.&begin"},
        // An include file's routines belong to the unit that takes it in.
        {20, "FromInc", "", "a_inc.FromInc"},
        {20, "Nowhere", "", ""},
        // A method called through a variable cannot be resolved without types.
        {20, "Shared", "SomeObject", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(suche(f.zeile, f.name, f.vorne), f.erwartet)
            << f.name << " at line " << f.zeile << " after " << f.vorne;
    // From the used unit's side, a name of its own unit first.
    EXPECT_EQ(ziele(C.suche(1, 9, "Only_C")), "UnitC.Only_C");
    EXPECT_EQ(ziele(C.suche(1, 9, "Shared")), "UnitB.Shared");
}

TEST_F(CodebasisTest, TheReferencesOfAUnitAreItsUsesAndItsCalls) {
    std::vector<std::string> gefunden;
    for (const TVerweis& v : C.verweise(0, texte[0])) {
        std::string ziel = C.Einheiten[static_cast<std::size_t>(v.Ziel.Einheit)].Name;
        if (v.Ziel.Routine >= 0)
            ziel +=
                "." + Anzeigename(C.Einheiten[static_cast<std::size_t>(v.Ziel.Einheit)].Routinen,
                                  static_cast<std::size_t>(v.Ziel.Routine));
        gefunden.push_back(std::to_string(v.Zeile) + " " + texte[0].substr(v.Anfang, v.Laenge) +
                           " -> " + ziel + (v.Uses ? " (uses)" : ""));
    }
    // Unknown units (System.Helpers), the interface's declarations, the
    // routines' own headings and a method named after "inherited" (the
    // ancestor's, which the code base does not know) lead nowhere.
    const std::vector<std::string> erwartet = {
        "3 UnitB -> UnitB (uses)",        "3 unitc -> UnitC (uses)",
        "14 Shared -> UnitA.TFoo.Shared", "14 Run -> UnitA.TFoo.Run",
        "17 Step -> UnitA.TFoo.Run/Step", "17 STEP -> UnitA.TFoo.Run/Step",
        "17 Shared -> UnitA.TFoo.Shared", "18 Shared -> UnitA.TFoo.Shared",
        "18 Only_C -> UnitC.Only_C",      "19 Shared -> UnitC.Shared",
        "20 &Begin -> UnitB.&begin",      "20 FromInc -> a_inc.FromInc",
        "24 Run -> UnitA.TFoo.Run",       "28 Shared -> UnitB.Shared",
    };
    EXPECT_EQ(gefunden, erwartet);
}
