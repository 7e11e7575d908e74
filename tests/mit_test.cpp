/*
 * Checks how a with statement is built, measured, drawn and printed. Each test captures a short
 * source, takes the with head out of the tree and computes its geometry before drawing or printing
 * it. Calls recorded earlier are thrown away first, and those of the one element are then reduced
 * by figur to its shapes and texts.
 */
#include "constructs/mit.h"

#include "konstrukte.h"

namespace {
class Mit : public ModellTest {
  protected:
    TWithKopf& mit(const std::string& quelle) {
        TWithKopf* k = finde<TWithKopf>(erfasse(quelle));
        EXPECT_NE(k, nullptr);
        return *k;
    }
};

TEST_F(Mit, AWithIsADottedFrameAroundItsHeaderAndItsBody) {
    TWithKopf& k = mit("with r do x := 1;");
    geometrie();
    EXPECT_EQ(k.Breite, 133);
    EXPECT_EQ(k.Hoehe, 80);
    spur();
    k.zeichne(0, 0, 500, 500);
    EXPECT_EQ(figur(spur()), (Texte{"dot rect 0 0 133 80", "text 10 10 \"with r do\"",
                                    "dot 0 35 133 35", "text 10 45 \"x := 1;\""}));
    // The dotted pen must not leak into what is drawn next.
    EXPECT_EQ(Leinwand.penStyle(), TStiftStil::solid);
}

TEST_F(Mit, AWithDoesNotCountAsANestingLevel) {
    TProgrammRumpf& w = erfasse("while a do with r do with s do x;");
    auto* schleife = finde<TWKopf>(w);
    TWithKopf* aussen = finde<TWithKopf>(w);
    TWithKopf* innen = finde<TWithKopf>(w, 1);
    ASSERT_TRUE(schleife && aussen && innen);
    EXPECT_EQ(schleife->Tiefe, 1);
    EXPECT_EQ(aussen->Tiefe, 1);
    EXPECT_EQ(innen->Tiefe, 1);
    auto* zeile = finde<tRumpfZeile>(*innen->Rumpf);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Zeilentext, "x;");
    EXPECT_EQ(zeile->Tiefe, 1);
    // Drawn in the colour of the statements around the with.
    geometrie();
    spur();
    innen->zeichne(0, 0, 500, 500);
    EXPECT_TRUE(enthaelt(figur(spur(), true), farbeDerTiefe(1) + " text 10 45 \"x;\""));
}

TEST_F(Mit, WithoutDoTheBodyIsEmptyAndShowsOnlyItsTopLine) {
    TWithKopf& k = mit("with r");
    geometrie();
    spur();
    k.zeichne(0, 0, 500, 500);
    const Texte f = figur(spur());
    EXPECT_EQ(texteVon(f), (Texte{"text 10 10 \"with r\""}));
    // The line between head and body runs the whole width even when the body is empty.
    EXPECT_TRUE(enthaelt(f, "dot 0 35 " + std::to_string(k.Breite) + " 35"));
}

TEST_F(Mit, OnPaperTheBodyHasASolidBoxSetIn) {
    TWithKopf& k = mit("with r do x := 1;");
    TGroesse g;
    k.DruckBerechnen(g);
    EXPECT_EQ(k.DruckBreite, 201);
    EXPECT_EQ(k.DruckHoehe, 112);
    // spur empties only the screen canvas, so the printer's trace is cleared by hand.
    Drucker.Flaeche.Zeilen.clear();
    k.Drucken(0, 0, 201, 112, 0);
    // On the printer y runs downwards into the negative, so a height of 112 ends at -112. The body
    // box starts 20 in from the left at -51, and its text another 10 in, at 30 and -61.
    EXPECT_EQ(figur(Drucker.Flaeche.Zeilen),
              (Texte{"dot rect 0 0 201 -112", "text 10 -10 \"with r do\"", "solid 20 -51 201 -51",
                     "solid 20 -51 20 -112", "solid 201 -112 201 -51", "solid 201 -112 20 -112",
                     "text 30 -61 \"x := 1;\""}));
}
} // namespace
