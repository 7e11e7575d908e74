/*
 * Parses short units and checks the element built for their initialization and finalization parts,
 * first as a tree, then on screen, on paper and under the mouse. The initialization part hangs at
 * KopfZeilen, the finalization part at Rumpf, and BefehlLeiste is the bar that folds both away.
 * Sizes have to be computed before anything is drawn or printed, and the click test draws first
 * because it takes its click point from the block's position.
 */
#include "constructs/deklaration.h"
#include "constructs/init.h"
#include "constructs/wenn.h"

#include "konstrukte.h"

namespace {
class Init : public ModellTest {
  protected:
    // Puts the text behind a minimal unit head, so a test states only what follows
    // "implementation". The reference points into the parsed tree.
    TInitKopf& init(const std::string& teil) {
        TInitKopf* k = finde<TInitKopf>(erfasse("unit U;\ninterface\nimplementation\n" + teil));
        EXPECT_NE(k, nullptr);
        return *k;
    }
};

TEST_F(Init, TheInitializationPartRunsToTheUnitsEnd) {
    // The closing "end." is the last line of the part it ends, not an element of its own.
    EXPECT_EQ(gestalt(init("initialization\n  A;\n  B;\nend.\n")),
              "TInitKopf [initialisation...]\n"
              "  h tInitRumpf\n"
              "    * tInitZeile \"initialization\"\n"
              "      tInitZeile \"A;\"\n"
              "      tInitZeile \"B;\"\n"
              "      tInitZeile \"end.\"\n");
}

TEST_F(Init, AFinalizationPartFollowsBelow) {
    // With two parts, "end." goes to the second and the bar's caption names both. The keyword line
    // is stored as "finalization " with a blank at its end, even when nothing follows it in the
    // source.
    EXPECT_EQ(gestalt(init("initialization\n  A;\nfinalization\n  B;\nend.\n")),
              "TInitKopf [initialisation...finalisation...]\n"
              "  h tInitRumpf\n"
              "    * tInitZeile \"initialization\"\n"
              "      tInitZeile \"A;\"\n"
              "  b tFinalizationRumpf\n"
              "    * tFinalizationZeile \"finalization \"\n"
              "      tFinalizationZeile \"B;\"\n"
              "      tFinalizationZeile \"end.\"\n");
}

TEST_F(Init, TheElementHasTheDepthOfTheBodyThatHoldsIt) {
    TInitKopf& k = init("initialization\n  if a then b;\nend.\n");
    // The element and its body share depth 0; only a statement inside the body is one deeper.
    EXPECT_EQ(k.Tiefe, 0);
    EXPECT_EQ(k.KopfZeilen->Tiefe, 0);
    EXPECT_EQ(k.BefehlLeiste->Tiefe, 0);
    auto* wenn = finde<TIfKopf>(k);
    ASSERT_NE(wenn, nullptr);
    EXPECT_EQ(wenn->Tiefe, 1);
}

TEST_F(Init, TextEndingInsideThePartKeepsWhatWasTaken) {
    // Neither "end." nor a semicolon comes after B. The parser must still finish the element with
    // its bar and keep the half statement as the last line.
    TInitKopf& k = init("initialization\n  A;\n  B");
    ASSERT_NE(k.BefehlLeiste, nullptr);
    EXPECT_EQ(k.BefehlLeiste->Beschriftung, "initialisation...");
    // The cast to a reference throws if KopfZeilen holds another type, so the test fails instead
    // of using a null pointer.
    EXPECT_EQ(kettenTexte(elemente(*dynamic_cast<TRumpf&>(*k.KopfZeilen).K).front()),
              (Texte{"initialization", "A;", "B"}));
}

TEST_F(Init, AClosingEndWithoutFullStopKeepsItsText) {
    TInitKopf& ohne = init("initialization\n  A;\nend");
    EXPECT_EQ(kettenTexte(elemente(*dynamic_cast<TRumpf&>(*ohne.KopfZeilen).K).front()),
              (Texte{"initialization", "A;", "end"}));
    // With a finalization part open, the bare "end" has to land there and not in the first part.
    TInitKopf& mit = init("initialization\n  A;\nfinalization\n  B;\nend");
    EXPECT_EQ(kettenTexte(elemente(*dynamic_cast<TRumpf&>(*mit.Rumpf).K).front()),
              (Texte{"finalization ", "B;", "end"}));
}

TEST_F(Init, OnScreenABoxWithItsBarBothPartsAndADottedLineBetween) {
    TInitKopf& k = init("initialization A; finalization B; end.");
    // Computes the sizes that the drawing below relies on.
    geometrie();
    EXPECT_EQ(k.Breite, 178);
    EXPECT_EQ(k.Hoehe, 120);
    spur();
    k.zeichne(0, 0, 178, 135);
    const Texte f = figur(spur());
    EXPECT_TRUE(enthaelt(f, "solid rect 0 0 15 15")) << "the bar's fold box";
    EXPECT_TRUE(enthaelt(f, "solid 0 0 178 0")) << "the element's box";
    // The box reaches down to the edge passed to zeichne, 135, and not just to the computed height
    // of 120.
    EXPECT_TRUE(enthaelt(f, "solid 178 135 0 135"));
    EXPECT_TRUE(enthaelt(f, "dot 0 60 178 60")) << "the finalization part's top line";
    // The lines of a part are 15 apart. The finalization text starts 10 below the dotted line at
    // 60, and at x 10 where the first part has 20.
    EXPECT_EQ(texteVon(f), (Texte{"text 20 20 \"initialization\"", "text 20 35 \"A;\"",
                                  "text 10 70 \"finalization B;\"", "text 10 85 \"end.\""}));
}

TEST_F(Init, FoldedAtStartItIsOnlyItsBar) {
    // Has to be set before the parse, because the bar is already folded when init returns.
    Einstellungen.gefBeiStart = true;
    TInitKopf& k = init("initialization A; finalization B; end.");
    ASSERT_TRUE(k.BefehlLeiste->gefaltet);
    TGroesse g;
    k.geoBerechnen(g);
    EXPECT_EQ(g.Breite, 249u);
    // The same source is 120 high when open; folded, neither part adds to the height and only the
    // caption is drawn.
    EXPECT_EQ(g.Hoehe, 17);
    spur();
    k.zeichne(0, 0, 249, 17);
    const Texte f = figur(spur());
    EXPECT_EQ(f.front(), "solid 0 0 249 0");
    EXPECT_EQ(texteVon(f), (Texte{"text 17 2 \"initialisation...finalisation...\""}));
}

TEST_F(Init, OnPaperTheFinalizationPartIsSetTenIn) {
    TInitKopf& k = init("initialization A; finalization B; end.");
    TGroesse g;
    k.DruckBerechnen(g);
    EXPECT_EQ(k.DruckBreite, 289);
    EXPECT_EQ(k.DruckHoehe, 184);
    // The list may hold output from before, and only the lines of this print run are to be
    // compared.
    Drucker.Flaeche.Zeilen.clear();
    k.Drucken(0, 0, 289, 184, 0);
    const Texte f = figur(Drucker.Flaeche.Zeilen);
    // On paper y falls towards the bottom, so lower lines have more negative values. Lines are 30
    // apart, and the finalization text starts 10 below its box, whose top is at -92.
    EXPECT_EQ(texteVon(f), (Texte{"text 20 -20 \"initialization\"", "text 20 -50 \"A;\"",
                                  "text 20 -102 \"finalization B;\"", "text 20 -132 \"end.\""}));
    EXPECT_TRUE(enthaelt(f, "solid 10 -92 289 -92")) << "the finalization part's box";
}

TEST_F(Init, ClicksReachTheBarsInsideOnlyWhileTheElementIsOpen) {
    Einstellungen.gefBeiStart = true;
    TInitKopf& k = init("initialization\n  asm nop end;\nend.\n");
    auto* block = finde<tAsmBlock>(k);
    ASSERT_NE(block, nullptr);
    // The setting folded the asm block too. Opening only the outer element leaves the block
    // folded, so a click that reaches it shows as an unfolding.
    k.BefehlLeiste->gefaltet = false;
    geometrie();
    k.zeichne(0, 0, 500, 500);
    std::int32_t dx = 0, dy = 0;
    k.Maus(block->Links + 3, block->Oben + 3, dx, dy);
    EXPECT_FALSE(block->BefehlLeiste->gefaltet);
    // Folded, the element hides the block: a click where it was does nothing.
    k.BefehlLeiste->gefaltet = true;
    // The block is open by now, so a click that got through would fold it again.
    k.Maus(block->Links + 3, block->Oben + 3, dx, dy);
    EXPECT_FALSE(block->BefehlLeiste->gefaltet);
}
} // namespace
