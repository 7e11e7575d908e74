/*
 * Checks how an if statement becomes a figure: its source is split into a head, a then body and an
 * else body, measured, drawn on screen, printed and clicked. Every test captures a source string
 * first and works on the TIfKopf found in the resulting tree. Settings are changed before the
 * capture, and sizes are computed before drawing or printing, because the drawing uses them.
 * Expected pixels and paper units are written out as recorded drawing commands.
 */
#include "constructs/wenn.h"

#include "konstrukte.h"

namespace {
class Wenn : public ModellTest {
  protected:
    TIfKopf& wenn(const std::string& quelle) {
        TIfKopf* k = finde<TIfKopf>(erfasse(quelle));
        EXPECT_NE(k, nullptr);
        return *k;
    }
    // Flattens a branch into comparable texts: a chain of lines gives one entry per line, any
    // other construct just its class name, so "while b do c;" becomes "<TWKopf>". The reference
    // cast throws if the body is not a TKomplex.
    static Texte zweig(TStruk& rumpf) {
        Texte t;
        for (TStruk* e : elemente(*dynamic_cast<TKomplex&>(rumpf).K)) {
            if (e->alsZeile()) {
                for (const std::string& s : kettenTexte(e))
                    t.push_back(s);
            } else {
                t.push_back(std::string("<") + e->Klassenname() + ">");
            }
        }
        return t;
    }
};

struct Fall {
    const char* quelle;
    Texte kopf, dann, sonst;
};

TEST_F(Wenn, TheKeywordsAreDistributedAsInTheSource) {
    // In the third source the indentation before x is dropped, and the comment stays with the end
    // line without hiding the else behind it.
    const Fall faelle[] = {
        {"if a > b then Max := a else Max := b;",
         {"if a > b "},
         {"then Max := a "},
         {"else Max := b;"}},
        // After the block's end the else is found past blanks and comments.
        {"if ok then begin x; y end else z;",
         {"if ok "},
         {"then begin", "x;", "y end "},
         {"else z;"}},
        {"if ok then begin\n  x\nend { why }\nelse z;",
         {"if ok "},
         {"then begin", "x ", "end { why } "},
         {"else z;"}},
        // Without else the else branch stays empty.
        {"if ok then x;\ny;", {"if ok "}, {"then x;"}, {}},
        {"if a then while b do c;", {"if a "}, {"then ", "<TWKopf>"}, {}},
        // A then branch that ends before else without taking it.
        {"if a then case x of 1: b; end else c;", {"if a "}, {"then ", "<TCaseKopf>"}, {"else c;"}},
        {"if c", {"if c"}, {}, {}},
    };
    for (const Fall& f : faelle) {
        TIfKopf& k = wenn(f.quelle);
        EXPECT_EQ(kettenTexte(k.KopfZeilen.get()), f.kopf) << f.quelle;
        EXPECT_EQ(zweig(*k.Rumpf), f.dann) << f.quelle;
        // ElseRumpf is dereferenced even for sources without else, so it has to be an empty body
        // there, not null.
        EXPECT_EQ(zweig(*k.ElseRumpf), f.sonst) << f.quelle;
    }
}

TEST_F(Wenn, TheAlternativeFigureWithSlantedLinesAndLabels) {
    TIfKopf& k = wenn("if ok then x;");
    geometrie();
    // Head "if ok " 52 x 15, then branch 69 x 25, empty else branch 10 x 10.
    EXPECT_EQ(k.Breite, 132);
    // The head area is 15 + 20 = 35 high, and below it the branches stand side by side, so only
    // the taller one counts: 35 + 25 = 60. The width is the head's 52 plus 40 for each slanted
    // side.
    EXPECT_EQ(k.Hoehe, 60);
    EXPECT_EQ(k.KopfHoehe, 35);
    // Discards what was recorded so far, so that the next spur() holds this drawing alone.
    spur();
    k.zeichne(0, 0, 500, 500);
    EXPECT_EQ(figur(spur()),
              (Texte{"solid 0 0 132 0", "solid 0 0 0 60", "solid 132 60 132 0", "solid 132 60 0 60",
                     "solid 0 35 132 35", "solid 0 0 40 35", "solid 132 0 92 35",
                     "text 10 17 \"Y\"", "text 117 17 \"N\"", "text 40 10 \"if ok \"",
                     "solid 0 35 69 35", "solid 0 35 0 60", "solid 69 60 69 35", "solid 69 60 0 60",
                     "text 10 45 \"then x;\"", "solid 68 35 132 35", "solid 68 35 68 60",
                     "solid 132 60 132 35", "solid 132 60 68 60"}));
}

TEST_F(Wenn, TheLabelsComeFromTheSettingsAndAnEmptyLabelDrawsNothing) {
    Einstellungen.ThenZweig = "J";
    Einstellungen.ElseZweig = "";
    TIfKopf& k = wenn("if ok then x;");
    geometrie();
    spur();
    k.zeichne(0, 0, 500, 500);
    // No text command at 117 17 remains, not even one with an empty string, and the other texts
    // keep their places.
    EXPECT_EQ(texteVon(figur(spur())),
              (Texte{"text 10 17 \"J\"", "text 40 10 \"if ok \"", "text 10 45 \"then x;\""}));
}

TEST_F(Wenn, TheElseBranchTakesTheWidthTheThenBranchLeaves) {
    TIfKopf& k = wenn("if a_rather_long_condition then x else y;");
    geometrie();
    // The head (27 characters) is 199 + 80 wide; the then branch keeps its
    // own width and the else branch starts one pixel left of its edge.
    EXPECT_EQ(k.Breite, 279);
    // The spare width goes to the else branch: it runs from 69 - 1 = 68 to 279.
    EXPECT_EQ(k.RumpfBreite, 69);
    spur();
    k.zeichne(0, 0, 500, 500);
    const Texte f = figur(spur());
    EXPECT_TRUE(enthaelt(f, "solid 68 35 279 35")) << "else box from 68 to the right edge";
}

struct Druckfall {
    std::uint16_t n;
    std::int32_t c;
    std::int32_t breite, kopfHoehe;
    Texte texte;
};

TEST_F(Wenn, ThePrintedFigureUsesTheLetterWidthAndTheCharacterHeight) {
    // Head "if ok " prints 95 x 31, then branch 120 x 41 (character height 30).
    const Druckfall faelle[] = {
        {20,
         30,
         215,
         61,
         {"text 4 -24 \"Y\"", "text 191 -24 \"N\"", "text 60 -10 \"if ok \"",
          "text 10 -71 \"then x;\""}},
        {10,
         30,
         155,
         61,
         {"text 2 -24 \"Y\"", "text 143 -24 \"N\"", "text 30 -10 \"if ok \"",
          "text 10 -71 \"then x;\""}},
        // Taller lines: 42 high, the head area 42 + 40.
        {20,
         40,
         215,
         82,
         {"text 4 -33 \"Y\"", "text 191 -33 \"N\"", "text 60 -10 \"if ok \"",
          "text 10 -92 \"then x;\""}},
    };
    for (const Druckfall& f : faelle) {
        NBreite = f.n;
        Einstellungen.Zeichenhoehe = f.c;
        TIfKopf& k = wenn("if ok then x;");
        TGroesse g;
        k.DruckBerechnen(g);
        EXPECT_EQ(k.DruckBreite, f.breite) << f.n << " " << f.c;
        EXPECT_EQ(k.KopfDruckHoehe, f.kopfHoehe) << f.n << " " << f.c;
        Drucker.Flaeche.Zeilen.clear();
        // Prints into the size DruckBerechnen has just stored in the node, so the two calls cannot
        // be swapped.
        k.Drucken(0, 0, k.DruckBreite, k.DruckHoehe, 0);
        const Texte fig = figur(Drucker.Flaeche.Zeilen);
        EXPECT_EQ(texteVon(fig), f.texte) << f.n << " " << f.c;
        // The left slanted line spans four letter widths, 80 for n = 20, and drops by the full
        // head height.
        const std::string schraeg =
            "solid 0 0 " + std::to_string(4 * f.n) + " " + std::to_string(-f.kopfHoehe);
        EXPECT_TRUE(enthaelt(fig, schraeg)) << schraeg;
    }
}

TEST_F(Wenn, AClickReachesTheBarsInBothBranches) {
    Einstellungen.gefBeiStart = true;
    TIfKopf& k = wenn("if ok then asm nop end else asm nop end;");
    auto* dann = finde<TBlock>(*k.Rumpf);
    auto* sonst = finde<TBlock>(*k.ElseRumpf);
    ASSERT_TRUE(dann && sonst);
    geometrie();
    k.zeichne(0, 0, 500, 500);
    std::int32_t dx = 0, dy = 0;
    // Aims three pixels inside the else block. The then bar must stay folded, which shows that the
    // click opened only the bar it hit.
    k.Maus(sonst->Links + 3, sonst->Oben + 3, dx, dy);
    EXPECT_TRUE(dann->BefehlLeiste->gefaltet);
    EXPECT_FALSE(sonst->BefehlLeiste->gefaltet);
}
} // namespace
