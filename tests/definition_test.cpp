// Go to definition on a project of three units and an include file on disk:
// the name at a place of a line, the same unit first, then the units of the
// uses clauses in their order, a uses clause's name to its unit's file.
#include "constructs/laden.h"
#include "platform/aufzeichnung.h"
#include "projekt/definition.h"
#include "testhilfen.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

namespace {

const char* const EinheitA = "unit UnitA;\n"                 // 1
                             "interface\n"                   // 2
                             "uses UnitB, System.UnitC;\n"   // 3
                             "implementation\n"              // 4
                             "{$I a_teil}\n"                 // 5
                             "procedure Local;\n"            // 6
                             "  procedure Inner;\n"          // 7
                             "  begin end;\n"                // 8
                             "begin\n"                       // 9
                             "  Inner; Shared; Only_C;\n"    // 10
                             "  Hidden; Nowhere; FromInc;\n" // 11
                             "  UnitC.Shared;\n"             // 12
                             "end;\n"                        // 13
                             "procedure Inner; begin end;\n" // 14
                             "end.\n";

const char* const EinheitB = "// a comment first\nunit UnitB;\n"
                             "interface\n"
                             "procedure Shared;\n"
                             "implementation\n"
                             "procedure Shared; begin end;\n"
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

const char* const Teil = "procedure FromInc;\n"
                         "begin\n"
                         "end;\n";

class DefinitionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // File names in other cases than the units' names.
        schreibeBytes(ordner / "a.pas", crlf(EinheitA));
        schreibeBytes(ordner / "UNITB.PAS", crlf(EinheitB));
        schreibeBytes(ordner / "unitc.pp", crlf(EinheitC));
        std::filesystem::create_directory(ordner.pfad() / "include");
        schreibeBytes(ordner / "include/a_teil.inc", crlf(Teil));
        hier = *vorrat.lade(ordner / "a.pas");
    }

    // "file:line name" of each candidate, file without folder.
    std::string finde(int zeile, std::string_view name, std::string_view vorne = {}) {
        std::string s;
        for (const TDefinition& d : findeDefinition(hier, zeile, zeile, name, vorne, vorrat)) {
            if (!s.empty()) s += " ";
            s += std::filesystem::path(d.Pfad).filename().string() + ":" + std::to_string(d.Zeile) +
                 " " + d.Name;
        }
        return s;
    }

    TTestVerzeichnis ordner;
    TEinheitenvorrat vorrat;
    TEinheit hier;
};

} // namespace

TEST(NameAn, TheWordAtAByteAndTheWordBeforeItsPoint) {
    const std::string zeile = "  x := Self.Run(&Begin) + 1; // Foo";
    struct {
        std::size_t Pos;
        const char* Name;
        const char* Vorne;
    } const faelle[] = {
        {2, "x", ""},       {12, "Run", "Self"}, {14, "Run", "Self"}, {8, "Self", ""},
        {17, "&Begin", ""}, {4, "", ""},         {33, "", ""}, // in the comment
    };
    for (const auto& f : faelle) {
        const TNamensstelle s = nameAn(zeile, f.Pos);
        EXPECT_EQ(s.Name, f.Name) << f.Pos;
        EXPECT_EQ(s.Vorne, f.Vorne) << f.Pos;
    }
    EXPECT_EQ(nameAn("begin Foo end", 2).Name, ""); // a reserved word is no name
    const std::string punkt = "  Foo . Bar";
    const TNamensstelle s = nameAn(punkt, 9);
    EXPECT_EQ(punkt.substr(s.Anfang, s.Laenge), "Bar");
    EXPECT_EQ(s.Vorne, "Foo");
}

TEST_F(DefinitionTest, TheSameUnitFirstThenTheUsesInTheirOrder) {
    // The nested routine before the unit's own of the same name.
    EXPECT_EQ(finde(10, "inner"), "a.pas:7 Inner");
    // Both used units have one: both, in the order of the uses clause, at
    // their bodies.
    EXPECT_EQ(finde(10, "Shared"), "UNITB.PAS:6 Shared unitc.pp:6 Shared");
    EXPECT_EQ(finde(10, "Only_C"), "unitc.pp:7 Only_C");
    EXPECT_EQ(finde(12, "Shared", "UnitC"), "unitc.pp:6 Shared");
    // An include file (here in the folder "include") counts as the unit's own.
    EXPECT_EQ(finde(11, "FromInc"), "a_teil.inc:1 FromInc");
    // What another unit does not declare in its interface, and what no
    // unit has, lead nowhere.
    EXPECT_EQ(finde(11, "Hidden"), "");
    EXPECT_EQ(finde(11, "Nowhere"), "");
}

TEST_F(DefinitionTest, ANameOfAUsesClauseLeadsToItsUnitsFile) {
    EXPECT_EQ(finde(3, "unitb"), "UNITB.PAS:2 UnitB");
    // A dotted name by any of its parts, found by its last part.
    EXPECT_EQ(finde(3, "UnitC", "System"), "unitc.pp:1 UnitC");
    EXPECT_EQ(finde(3, "System"), "unitc.pp:1 UnitC");
    // A unit not on disk leads nowhere; a later folder is searched too.
    std::filesystem::remove(ordner / "UNITB.PAS");
    EXPECT_EQ(finde(3, "UnitB"), "");
    TTestVerzeichnis anderswo;
    schreibeBytes(anderswo / "unitb.pas", crlf(EinheitB));
    vorrat.Ordner.push_back(anderswo.pfad().string());
    EXPECT_EQ(finde(3, "UnitB"), "unitb.pas:2 UnitB");
}

TEST_F(DefinitionTest, AUnitIsReadAgainOnceItsFileChanged) {
    EXPECT_EQ(finde(10, "Only_C"), "unitc.pp:7 Only_C");
    std::string c = EinheitC;
    c.insert(c.find("procedure Only_C;"), "\n\n");
    schreibeBytes(ordner / "unitc.pp", crlf(c));
    EXPECT_EQ(finde(10, "Only_C"), "unitc.pp:9 Only_C");
}
