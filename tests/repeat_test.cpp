/*
 * Checks that a repeat loop is captured from source text, measured, and drawn on screen and on
 * paper as expected. A helper captures the source and hands back the loop element, and the tests
 * compare its tree, its chain of footer lines or the recorded drawing with literal values. Where a
 * test draws, it measures first, with geometrie() for the screen or DruckBerechnen() for paper.
 */
#include "constructs/repeat.h"

#include "konstrukte.h"

namespace {
class Repeat : public ModellTest {
  protected:
    TRepeatKopf& schleife(const std::string& quelle) {
        TRepeatKopf* r = finde<TRepeatKopf>(erfasse(quelle));
        EXPECT_NE(r, nullptr);
        return *r;
    }
};

TEST_F(Repeat, TheBodyIsOneBlockAndTheFooterReadsRepeatAndTheCondition) {
    EXPECT_EQ(gestalt(schleife("repeat a; b; until c;")),
              "TRepeatKopf\n"
              "  h tRepeatFussZeile \"Repeat until c;\"\n"
              "  b TUntilRumpf\n"
              "    * tUntilZeile \"a;\"\n"
              "      tUntilZeile \"b;\"\n");
}

TEST_F(Repeat, ANestedConstructDoesNotEndTheBody) {
    EXPECT_EQ(gestalt(*schleife("repeat if x then y; z; until w;").Rumpf),
              "TUntilRumpf\n"
              "  * TIfKopf\n"
              "    h tIfThenZeile \"if x \"\n"
              "    b TThenRumpf\n"
              "      * tThenRumpfZeile \"then y;\"\n"
              "    e TRumpf\n"
              "  * tUntilZeile \"z;\"\n");
}

TEST_F(Repeat, TheFooterRunsToTheNextSemicolonOverLineBreaks) {
    // Without ";" after the condition the footer takes the block's "end;".
    TRepeatKopf& r = schleife("begin\n  repeat a until x > 1\nend;\n");
    // The line break ends one line of the chain and stays visible as the blank after "1".
    EXPECT_EQ(kettenTexte(r.KopfZeilen.get()), (Texte{"Repeat until x > 1 ", "end;"}));
    TRepeatKopf& geteilt = schleife("repeat a;\nuntil x >\n  1;\n");
    EXPECT_EQ(kettenTexte(geteilt.KopfZeilen.get()), (Texte{"Repeat until x > ", "1;"}));
}

TEST_F(Repeat, WithoutUntilTheBodyTakesTheRestAndTheFooterStaysEmpty) {
    TRepeatKopf& r = schleife("repeat\n  a;\n  b;\n");
    const std::string g = gestalt(r);
    EXPECT_NE(g.find("tUntilZeile \"b;\""), std::string::npos) << g;
    // The empty footer line is tidied away; the loop still draws.
    EXPECT_EQ(r.KopfZeilen, nullptr);
    geometrie();
    // The trace is read once before drawing and its result dropped; the call after zeichne gives
    // the output to compare.
    spur();
    r.zeichne(0, 0, 500, 500);
    EXPECT_EQ(texteVon(figur(spur())), (Texte{"text 30 10 \"a;\"", "text 30 25 \"b;\""}));
}

TEST_F(Repeat, OnScreenTheConditionStandsBelowTheBody) {
    TRepeatKopf& r = schleife("repeat a; until c;");
    geometrie();
    // Footer "Repeat until c;" is 115 x 15, the body (one line "a;") 34 x 25.
    EXPECT_EQ(r.Breite, 175);
    // Each part is 20 higher than its text: 25 + 20 = 45 for the body and 15 + 20 = 35 for the
    // footer, 80 in all. The footer text therefore starts at 45 + 10 = 55.
    EXPECT_EQ(r.Hoehe, 80);
    EXPECT_EQ(r.KopfHoehe, 35);
    spur();
    r.zeichne(0, 0, 500, 500);
    EXPECT_EQ(figur(spur()),
              (std::vector<std::string>{
                  "solid 0 0 175 0", "solid 0 0 0 80", "solid 175 80 175 0", "solid 175 80 0 80",
                  "text 10 55 \"Repeat until c;\"", "solid 20 0 175 0", "solid 20 0 20 45",
                  "solid 175 45 175 0", "solid 175 45 20 45", "text 30 10 \"a;\""}));
}

TEST_F(Repeat, OnPaperTheConditionIsPrintedAboveTheBody) {
    TRepeatKopf& r = schleife("repeat a; until c;");
    TGroesse g;
    r.DruckBerechnen(g);
    // Print character height 30: the footer is 254 x 51, the body 43 x 41.
    EXPECT_EQ(r.DruckBreite, 294);
    // On paper y grows downwards as negative numbers, and only the body gains 20: 51 + 41 + 20 =
    // 112. The body text stands at -51 - 10 = -61.
    EXPECT_EQ(r.DruckHoehe, 112);
    Drucker.Flaeche.Zeilen.clear();
    r.Drucken(0, 0, 294, 112, 0);
    const std::vector<std::string> f = figur(Drucker.Flaeche.Zeilen);
    EXPECT_EQ(texteVon(f),
              (std::vector<std::string>{"text 10 -10 \"Repeat until c;\"", "text 30 -61 \"a;\""}));
    EXPECT_TRUE(enthaelt(f, "solid 20 -51 294 -51")) << "the body box starts below the footer";
}
} // namespace
