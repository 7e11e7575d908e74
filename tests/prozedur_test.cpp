// Routines: the heading line, forward declarations, local declarations and
// nested routines on the body's tree, the bar, and the routine figure.
#include "modell.h"

namespace {

class Prozedur : public ModellTest {
  protected:
    // The elements of the implementation section of the source.
    TStruk& abschnitt(const std::string& quelle) {
        // Routine keywords start heads only after implementation, so the line is put in front. The
        // result refers into the tree under D.Wurzel and is no copy.
        erfasse("implementation\n" + quelle);
        return rumpf(nth(*D.Wurzel, 0));
    }
    // Lists the direct elements only. Lines chained behind an element through Naechster do not
    // appear.
    static std::vector<std::string> klassen(TStruk& komplex) {
        std::vector<std::string> k;
        for (tKnoten* n = koll(komplex).erster; n; n = n->weiter)
            k.push_back(n->Objekt->Klassenname());
        return k;
    }
};

using Namen = std::vector<std::string>;

TEST_F(Prozedur, AForwardDeclarationIsAHeadingOnly) {
    TStruk& a = abschnitt("procedure A; forward;\nprocedure B;\nbegin end;\n");
    EXPECT_EQ(gestalt(a), "TImpleRumpf\n"
                          "  * tProcKopf\n"
                          "    h tProcZeile \"procedure A; forward; \"\n"
                          "  * tProcKopf [procedure B; ...]\n"
                          "    h tProcZeile \"procedure B; \"\n"
                          "    b TProcRumpf\n"
                          "      * TBlock [begin...end]\n"
                          "        * tRumpfZeile \"begin\"\n"
                          "          tRumpfZeile \"end;\"\n");
    EXPECT_EQ(koll(a).erster->DruckAbstand, 20);
}

TEST_F(Prozedur, LocalDeclarationsAndNestedRoutinesHangOnTheBodyTree) {
    TStruk& a = abschnitt("function F(a: integer): integer;\n"
                          "var i: integer;\n"
                          "  function G: integer;\n"
                          "  begin G := 1 end;\n"
                          "begin\n"
                          "  while i < 3 do F := G;\n"
                          "end;\n"
                          "procedure H;\n");
    // H is a second element next to F: the block after G closes F, so the following heading is no
    // longer nested in it.
    EXPECT_EQ(klassen(a), (Namen{"tProcKopf", "tProcKopf"}));
    TStruk& f = nth(a, 0);
    EXPECT_EQ(f.Tiefe, 0);
    // The cast gives null unless the collection of the body really is a tBaum.
    EXPECT_NE(dynamic_cast<tBaum*>(&koll(rumpf(f))), nullptr);
    EXPECT_EQ(klassen(rumpf(f)), (Namen{"tTypeBlock", "tProcKopf", "TBlock"}));
    TStruk& g = nth(rumpf(f), 1);
    // A nested routine starts again at depth 0 instead of one below the routine around it.
    EXPECT_EQ(g.Tiefe, 0);
    EXPECT_EQ(nth(rumpf(g), 0).Tiefe, 0);
    // The loop inside F's block starts one deeper than the block.
    EXPECT_EQ(nth(nth(rumpf(f), 2), 1).Tiefe, 1);
}

TEST_F(Prozedur, AHeadingOverSeveralSourceLinesKeepsOneLinePerNonEmptyLine) {
    TStruk& a = abschnitt("procedure P(a: integer;\n\n    b: integer);\nbegin end;\n");
    auto& p = dynamic_cast<tProcKopf&>(nth(a, 0));
    std::vector<std::pair<int, std::string>> zeilen;
    for (TStruk* z = p.KopfZeilen.get(); z; z = z->Naechster.get())
        zeilen.emplace_back(z->alsZeile()->KettenNr, z->alsZeile()->Zeilentext);
    // The empty source line gives no head line and uses up no number, so the second line is 2 and
    // not 3.
    EXPECT_EQ(zeilen, (std::vector<std::pair<int, std::string>>{{1, "procedure P(a: integer; "},
                                                                {2, "b: integer); "}}));
    EXPECT_EQ(p.BefehlLeiste->Beschriftung, "procedure P(a: integer; ...");
}

TEST_F(Prozedur, ABodyEndsWithoutBlockAtAStatementOrSectionKeyword) {
    TStruk& a = abschnitt("procedure P;\nprocedure Q;\nbegin end;\nwhile x do y;\n"
                          "procedure R;\nvar x: integer;\ninitialization\n  x := 1;\nend.\n");
    EXPECT_EQ(klassen(a), (Namen{"tProcKopf", "TWKopf", "tProcKopf", "TInitKopf"}));
    // P has no block when Q begins, so Q is nested in it. The while after Q's block then ends P's
    // body, and the loop becomes an element of the section. In the same way initialization closes
    // R after its declarations.
    EXPECT_EQ(klassen(rumpf(nth(a, 0))), Namen{"tProcKopf"});
    EXPECT_EQ(klassen(rumpf(nth(a, 2))), Namen{"tTypeBlock"});
}

TEST_F(Prozedur, FoldedARoutineIsOneRoundedBoxWithItsBar) {
    Einstellungen.gefBeiStart = true;
    TStruk& a = abschnitt("procedure P;\nbegin end;\n");
    TStruk& p = nth(a, 0);
    TGroesse g{0, 0};
    p.geoBerechnen(g);
    EXPECT_EQ(g.Hoehe, 17);
    // The caption "procedure P; ..." has 16 characters of 7 units: 15 + 112 + 10 = 137.
    EXPECT_EQ(g.Breite, 15u + 16 * 7 + 10);
    // Hoehe leaves the bar out, so it is 0 while folded although the box is 17 high.
    EXPECT_EQ(p.Hoehe, 0);
    spur();
    p.zeichne(5, 6, 200, 23);
    const auto z = spur();
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[1], "roundrect 5 6 200 23 10 10");
    EXPECT_EQ(z.back(), "text 22 8 \"procedure P; ...\"");
}

TEST_F(Prozedur, UnfoldedTheHeadingSitsBelowTheBarAndTheBodyBelowTheHeading) {
    TStruk& a = abschnitt("procedure P;\nbegin end;\n");
    auto& p = dynamic_cast<tProcKopf&>(nth(a, 0));
    TGroesse g{0, 0};
    p.geoBerechnen(g);
    // Head area: line 15 + 10 + bar 15; the bar counted once more outside.
    EXPECT_EQ(p.KopfHoehe, 40);
    EXPECT_EQ(g.Hoehe, 15 + p.Hoehe);
    spur();
    p.zeichne(0, 0, 500, 500);
    const auto z = spur();
    EXPECT_EQ(z[1], "roundrect 0 0 " + std::to_string(p.KopfBreite) + " 40 10 10");
    // The heading starts 5 below the bar, which is 15 high, hence y = 20.
    EXPECT_NE(std::find(z.begin(), z.end(), "text 5 20 \"procedure P; \""), z.end());
    // The body's tree starts at the bottom of the head area, not indented.
    EXPECT_NE(std::find(z.begin(), z.end(), "moveto 10 40"), z.end());
}

TEST_F(Prozedur, OnPaperTheBodyIsIndentedAndTheBoxHoldsTheHeadingOnly) {
    TStruk& a = abschnitt("procedure P;\nbegin end;\n");
    auto& p = dynamic_cast<tProcKopf&>(nth(a, 0));
    TGroesse g{0, 0};
    p.DruckBerechnen(g);
    // "procedure P; " is 13 * 15 + 2 + 6 = 203 wide, 31 high.
    EXPECT_EQ(p.KopfDruckBreite, 203 + 20);
    EXPECT_EQ(p.KopfDruckHoehe, 31 + 10);
    Drucker.Flaeche.Zeilen.clear();
    p.Drucken(100, 100, 0, 0, 4);
    EXPECT_EQ(p.Seite, 4);
    const auto& z = Drucker.Flaeche.Zeilen;
    // The width 223 and height 41 are added to the corner at 100, 100, with y negated: right edge
    // 323, bottom -141.
    EXPECT_EQ(z[1], "roundrect 100 -100 323 -141 10 10");
    // The heading sits 5 units inside the box on both axes.
    EXPECT_NE(std::find(z.begin(), z.end(), "text 105 -105 \"procedure P; \""), z.end());
    // The tree of the body starts at the lower edge of the box, so the box does not enclose it,
    // and 30 units to the right of the corner.
    EXPECT_NE(std::find(z.begin(), z.end(), "moveto 130 -141"), z.end());
}

} // namespace
