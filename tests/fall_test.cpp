/*
 * Captures small Pascal case statements and checks the tree they give, then their boxes on screen
 * and on paper. A source goes through erfasse into a tree; fall picks out the case head, zweige
 * its columns, and spalten turns the columns into short strings that a table can compare. The
 * drawing tests compute the layout first, then draw, and compare recorded strokes with exact
 * coordinates. Whatever was recorded earlier is discarded just ahead of the drawing.
 */
#include "constructs/fall.h"

#include "konstrukte.h"

namespace {
class Fall : public ModellTest {
  protected:
    TCaseKopf& fall(const std::string& quelle) {
        TCaseKopf* k = finde<TCaseKopf>(erfasse(quelle));
        EXPECT_NE(k, nullptr);
        return *k;
    }
    // The closing column is an element like the branches and comes last, so a case with two labels
    // gives three entries.
    static std::vector<TKonstantenKopf*> zweige(TCaseKopf& k) {
        std::vector<TKonstantenKopf*> z;
        for (TStruk* e : elemente(*dynamic_cast<TRumpf&>(*k.Rumpf).K))
            z.push_back(dynamic_cast<TKonstantenKopf*>(e));
        return z;
    }
    // Each column as "label|body lines", the closing column marked "end:".
    static Texte spalten(TCaseKopf& k) {
        Texte t;
        for (TKonstantenKopf* z : zweige(k)) {
            // Mark and heading are separate: the closing column of "case c of 1: a; end;" gives
            // "end:" as mark, "end;/" as heading and nothing after the bar.
            std::string s = z->EndZweig ? "end:" : "";
            for (const std::string& l : kettenTexte(z->KopfZeilen.get()))
                s += l + "/";
            s += "|";
            for (TStruk* e : elemente(*dynamic_cast<TRumpf&>(*z->Rumpf).K))
                for (const std::string& l : kettenTexte(e))
                    s += l + "/";
            t.push_back(s);
        }
        return t;
    }
};

struct Faelle {
    const char* quelle;
    Texte spalten;
};

TEST_F(Fall, BranchesAreColumnsUnderTheirLabelsAndEndIsTheClosingColumn) {
    const Faelle faelle[] = {
        {"case c of 1: a; 2, 3: b; else d; end;",
         {"1:/|a;/", "2, 3:/|b;/", "else/|d;/", "end:end;/|"}},
        // A block is one column.
        {"case c of 1: begin a; b end; end;", {"1:/|begin/a;/b end;/", "end:end;/|"}},
        // The else column takes one statement; the rest goes to the closing label.
        {"case c of 1: a; else d; e; end;", {"1:/|a;/", "else/|d;/", "end:e; end;/|"}},
        // Only a ";" after the closing end is taken in.
        {"case c of 1: a; end.", {"1:/|a;/", "end:end/|"}},
        {"case c of 1: a; end { done } ;", {"1:/|a;/", "end:end { done } ;/|"}},
        {"case c of\n  1,\n  2: a;\nend;", {"1, /2:/|a;/", "end:end;/|"}},
        // Without its end the case stops at the end of the text.
        {"case c of 1: a; 2: b", {"1:/|a;/", "2:/|b/"}},
    };
    for (const Faelle& f : faelle) {
        TCaseKopf& k = fall(f.quelle);
        EXPECT_EQ(kettenTexte(k.KopfZeilen.get()), (Texte{"case c of"})) << f.quelle;
        EXPECT_EQ(spalten(k), f.spalten) << f.quelle;
    }
}

TEST_F(Fall, ABranchHasTheDepthOfItsCase) {
    TCaseKopf& k = fall("while x do case c of 1: a; end;");
    EXPECT_EQ(k.Tiefe, 2);
    for (TKonstantenKopf* z : zweige(k)) {
        EXPECT_EQ(z->Tiefe, 2);
        EXPECT_EQ(z->KopfZeilen->Tiefe, 2);
        EXPECT_EQ(z->Rumpf->Tiefe, 2);
    }
}

TEST_F(Fall, TheSelectorBoxTheSlantedLineAndTheColumns) {
    TCaseKopf& k = fall("case c of 1: a; end;");
    geometrie();
    // Selector 73 x 15; columns 54 x 60 ("1:" over "a;") and 58 x 45 ("end;").
    EXPECT_EQ(k.Breite, 122);
    EXPECT_EQ(k.Hoehe, 125);
    spur();
    k.zeichne(0, 0, 500, 500);
    // The head runs from 0 to 55, the labels to 90 and the bodies to 125, the height. A box of
    // width 54 is stroked up to 55 while the next starts at 54, so neighbours overlap by one. The
    // closing column reaches from 54 to the edge at 122, wider than its own 58.
    EXPECT_EQ(figur(spur()),
              (Texte{"solid 0 0 122 0",     "solid 0 0 0 55",     "solid 122 55 122 0",
                     "solid 122 55 0 55",   "solid 0 25 122 55",  "text 10 10 \"case c of\"",
                     "solid 0 55 55 55",    "solid 0 55 0 90",    "solid 55 90 55 55",
                     "solid 55 90 0 90",    "text 10 65 \"1:\"",  "solid 0 90 55 90",
                     "solid 0 90 0 125",    "solid 55 125 55 90", "solid 55 125 0 125",
                     "text 10 100 \"a;\"",  "solid 54 55 122 55", "solid 54 55 54 90",
                     "solid 122 90 122 55", "solid 122 90 54 90", "text 64 65 \"end;\"",
                     "solid 54 90 122 90",  "solid 54 90 54 125", "solid 122 125 122 90",
                     "solid 122 125 54 125"}));
}

TEST_F(Fall, EachColumnKeepsItsOwnWidthAndOnlyTheClosingColumnStretches) {
    TCaseKopf& k = fall("case a_very_long_selector_expression of 1: a; 22: bbbb; end;");
    geometrie();
    std::vector<TKonstantenKopf*> z = zweige(k);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0]->Breite, 54);
    EXPECT_EQ(z[1]->Breite, 75);
    EXPECT_EQ(z[2]->Breite, 58);
    EXPECT_EQ(k.Breite, 283); // the selector is wider than the columns
    spur();
    k.zeichne(0, 0, 500, 500);
    const Texte f = figur(spur());
    // The columns start at 0, 54 and 54 + 75 = 129; the 130 is the overlap of one. Together they
    // need 187, and the last takes up the rest to 283.
    EXPECT_TRUE(enthaelt(f, "solid 54 55 130 55")) << "second label box ends at its own width";
    EXPECT_TRUE(enthaelt(f, "solid 129 55 283 55")) << "closing label box reaches the edge";
    EXPECT_TRUE(enthaelt(f, "solid 129 90 283 90")) << "closing body reaches the edge";
}

TEST_F(Fall, OnPaperTheBranchesStandOneBelowTheOther) {
    TCaseKopf& k = fall("case c of 1: a; end;");
    TGroesse g;
    // The print sizes come from this call and are passed to Drucken, so it has to run first.
    k.DruckBerechnen(g);
    EXPECT_EQ(k.DruckBreite, 201);
    EXPECT_EQ(k.DruckHoehe, 234);
    Drucker.Flaeche.Zeilen.clear();
    k.Drucken(0, 0, k.DruckBreite, k.DruckHoehe, 0);
    const Texte f = figur(Drucker.Flaeche.Zeilen);
    // Going down the page makes y smaller. A label's text stands 10 right of its box's edge and 10
    // below its top line: the box at 20 -51 has its text at 30 -61.
    EXPECT_EQ(texteVon(f), (Texte{"text 10 -10 \"case c of\"", "text 30 -61 \"1:\"",
                                  "text 30 -112 \"a;\"", "text 30 -153 \"end;\""}));
    EXPECT_TRUE(enthaelt(f, "solid 20 -51 84 -51")) << "first label box";
    EXPECT_TRUE(enthaelt(f, "solid 20 -143 104 -143")) << "closing label box";
}
} // namespace
