// While and for loops: head lines up to "do", one body, and the loop figure
// on screen and on paper.
#include "modell.h"

namespace {

// Adds nothing to ModellTest; the subclass only gives the loop tests a suite name of their own.
class Schleife : public ModellTest {};

TEST_F(Schleife, TheHeadRunsToDoAndTheBodyTakesOneStatement) {
    // In the dump "h" marks a head line and "b" the body. The body closes after "y;", so "z;"
    // becomes a sibling of the loop and not a second statement in it.
    EXPECT_EQ(gestaltVon("while x do y; z;\n"), "TProgrammRumpf\n"
                                                "  * TWKopf\n"
                                                "    h tDoZeile \"while x do\"\n"
                                                "    b TRumpf\n"
                                                "      * tRumpfZeile \"y;\"\n"
                                                "  * tZeile \" z; \"\n");
    // A line break inside the head splits it into two head lines: the break becomes a trailing
    // blank and the indentation of the second line is dropped.
    EXPECT_EQ(gestaltVon("for i := 1 to\n  10 do\n  y;\n"), "TProgrammRumpf\n"
                                                            "  * TWKopf\n"
                                                            "    h tDoZeile \"for i := 1 to \"\n"
                                                            "    h tDoZeile \"10 do\"\n"
                                                            "    b TRumpf\n"
                                                            "      * tRumpfZeile \"y;\"\n");
}

TEST_F(Schleife, AHeadWithoutDoLeavesAnEmptyBodyThatIsStillDrawn) {
    erfasse("while x\n");
    TStruk& schleife = nth(*D.Wurzel, 0);
    EXPECT_EQ(koll(rumpf(schleife)).erster, nullptr);
    geometrie();
    // Discards what was recorded so far, so that the count below covers only the drawing.
    spur();
    D.Wurzel->zeichne(0, 0, 500, 500);
    const auto z = spur();
    EXPECT_EQ(std::count_if(z.begin(), z.end(),
                            [](const std::string& s) { return s.rfind("moveto", 0) == 0; }),
              8);
    EXPECT_NE(std::find(z.begin(), z.end(), "text 10 10 \"while x \""), z.end());
}

TEST_F(Schleife, TheFigureIsTheWiderOfHeadAndBodyPlusItsBars) {
    // Head wider: "while x do" is 70 + 10 wide and 15 high, "y;" 24 + 10.
    erfasse("while x do y;\n");
    TGroesse g{0, 0};
    nth(*D.Wurzel, 0).geoBerechnen(g);
    // The head needs 80 + 20 = 100 and the body 34, so the head decides, and the bars add 40: 140.
    EXPECT_EQ(g.Breite, 80u + 60);
    // The head area is 15 + 20 = 35, the body 15 + 10 = 25, and 20 more close the figure: 80.
    EXPECT_EQ(g.Hoehe, 15 + 25 + 40);
    // Body wider: 22 * 7 + 10 + 10 = 174, the figure 40 more.
    erfasse("while x do y_is_a_long_statement;\n");
    auto& schleife = dynamic_cast<TWKopf&>(nth(*D.Wurzel, 0));
    g = TGroesse{0, 0};
    schleife.geoBerechnen(g);
    EXPECT_EQ(g.Breite, 174u + 40);
    // Both parts end up at the larger width, so the head, which needs only 100 itself, is
    // stretched to the body's 174.
    EXPECT_EQ(schleife.KopfBreite, 174);
    EXPECT_EQ(schleife.RumpfBreite, 174);
    spur();
    schleife.zeichne(0, 0, 0, 0);
    const auto z = spur();
    // Outer box to 214, body box from 20 to 214 below the head area (35).
    EXPECT_NE(std::find(z.begin(), z.end(), "lineto 214 0"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "moveto 20 35"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "lineto 214 35"), z.end());
}

TEST_F(Schleife, ALoopOutOfViewAboveAndLeftIsSkippedOneOnlyAboveIsDrawn) {
    erfasse("while x do y;\n");
    TStruk& schleife = nth(*D.Wurzel, 0);
    TGroesse g{0, 0};
    schleife.geoBerechnen(g);
    spur();
    // The figure is 140 by 80, so from -500, -500 it ends at -360, -420, outside the view on both
    // axes. The second call moves it to x 0 to 140, and being above alone is not enough to skip
    // it.
    schleife.zeichne(-500, -500, -360, -420);
    EXPECT_TRUE(spur().empty());
    schleife.zeichne(0, -500, 140, -420);
    EXPECT_FALSE(spur().empty());
}

TEST_F(Schleife, OnPaperTheLoopHasTheScreenProportions) {
    erfasse("while x do y;\n");
    auto& schleife = dynamic_cast<TWKopf&>(nth(*D.Wurzel, 0));
    TGroesse g{0, 0};
    schleife.DruckBerechnen(g);
    // Head: 10 * 15 + 2 + 5 = 157 wide, 31 high; body line 2 * 15 + 2 = 32.
    EXPECT_EQ(schleife.KopfDruckHoehe, 31 + 20);
    EXPECT_EQ(g.Hoehe, 31 + 20 + 31 + 10 + 20);
    // The body line is only 32 wide, so the head's 157 decides: 217 in all.
    EXPECT_EQ(g.Breite, 157u + 20 + 40);
    Drucker.Flaeche.Zeilen.clear();
    schleife.Drucken(100, 100, 0, 0, 1);
    const auto& z = Drucker.Flaeche.Zeilen;
    // On paper y grows downwards as a negative number: 100 + 10 gives -110 for the head. The body
    // text is indented by 20 + 10 to 130 and lies below the head area of 51: 100 + 51 + 10 gives
    // -161.
    EXPECT_NE(std::find(z.begin(), z.end(), "text 110 -110 \"while x do\""), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "text 130 -161 \"y;\""), z.end());
}

} // namespace
