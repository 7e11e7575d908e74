// Command bars and composites: fold boxes at the corners, clicks, folding
// from a corner with the extent to scroll back, and the contents entry.
#include "model/baumgang.h"
#include "modell.h"

namespace {

class Komplex : public ModellTest {
  protected:
    // Makes a bar of depth 1 on the fixture's canvas. The text has 11 characters, which the width
    // expected further down relies on. The caller owns the bar, while the canvas stays with the
    // fixture.
    std::unique_ptr<TLeiste> leiste(bool eckknoepfe = true) {
        return erzeugeLeiste("begin...end", &Leinwand, 1, eckknoepfe);
    }
};

// Height alone brings the bottom-left box, width alone the top-right one, and the bottom-right one
// needs both. The rows place the limits between 150 and 201 for the height and between 250 and 301
// for the width. A bar made without corner boxes shows none at any size.
TEST_F(Komplex, CornerBoxesAppearOnlyOnLargeComposites) {
    struct Fall {
        std::int32_t hoehe, breite;
        bool linksUnten, rechtsOben, rechtsUnten;
    };
    for (const Fall& f : {Fall{150, 250, false, false, false}, Fall{201, 250, true, false, false},
                          Fall{150, 301, false, true, false}, Fall{201, 301, true, true, true}}) {
        auto l = leiste();
        l->zeichne(10, 20, 10 + f.breite, 20 + f.hoehe);
        EXPECT_EQ(l->KnopfLinksUnten, f.linksUnten) << f.hoehe << "x" << f.breite;
        EXPECT_EQ(l->KnopfRechtsOben, f.rechtsOben) << f.hoehe << "x" << f.breite;
        EXPECT_EQ(l->KnopfRechtsUnten, f.rechtsUnten) << f.hoehe << "x" << f.breite;
    }
    auto ohne = leiste(false);
    ohne->zeichne(0, 0, 1000, 1000);
    EXPECT_FALSE(ohne->KnopfLinksUnten || ohne->KnopfRechtsOben || ohne->KnopfRechtsUnten);
}

TEST_F(Komplex, AFoldedBarShowsPlusAndItsTextAndNoCorners) {
    auto l = leiste();
    l->gefaltet = true;
    // At 990 by 980 an open bar would have corner boxes, so their absence below is due to the
    // folding alone. The box is 15 wide, from 10 to 25, and the text starts 2 to the right of it.
    l->zeichne(10, 20, 1000, 1000);
    EXPECT_EQ(spur(),
              (std::vector<std::string>{
                  "font color " + farbText(Tiefenfarbe(1)), "rect 10 20 25 35",
                  "brush color 0x00FFFF", "fill 11 21 0x000000", "moveto 12 27", "lineto 23 27",
                  "moveto 17 22", "lineto 17 33", "font color " + farbText(Tiefenfarbe(1)),
                  "brush color 0xFFFFFF", "text 27 22 \"begin...end\""}));
    EXPECT_FALSE(l->KnopfLinksUnten || l->KnopfRechtsOben);
}

TEST_F(Komplex, TheMainBoxTogglesWithoutScrolling) {
    auto l = leiste();
    // Drawing comes first because it gives the bar the position that Maus compares clicks with.
    // The box then covers 10 to 25 across and 20 to 35 down, edges included: the click at 25, 35
    // hits it and the one at 26, 20 misses.
    l->zeichne(10, 20, 500, 500);
    std::int32_t dx = 0, dy = 0;
    l->Maus(25, 35, dx, dy);
    EXPECT_TRUE(l->gefaltet);
    l->Maus(10, 20, dx, dy);
    EXPECT_FALSE(l->gefaltet);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    l->Maus(26, 20, dx, dy); // just right of the box
    EXPECT_FALSE(l->gefaltet);
}

TEST_F(Komplex, AFarCornerFoldsAndReportsTheExtentToScrollBack) {
    auto l = leiste();
    // The top lies above the visible area, as after scrolling. The extent is still the full one:
    // 410 - 10 = 400 across and 350 - (-50) = 400 down.
    l->zeichne(10, -50, 410, 350);
    std::int32_t dx = 0, dy = 0;
    l->Maus(405, 345, dx, dy);
    EXPECT_TRUE(l->gefaltet);
    EXPECT_EQ(dx, 400);
    EXPECT_EQ(dy, 400);
    // The corners of a drawing without corner boxes do nothing.
    auto klein = leiste();
    klein->zeichne(0, 0, 100, 100);
    dx = dy = 0;
    klein->Maus(95, 95, dx, dy);
    EXPECT_FALSE(klein->gefaltet);
    EXPECT_EQ(dx, 0);
}

TEST_F(Komplex, ABarIsAtLeastItsBoxHighAndItsContentHangsBelowTheBox) {
    auto l = leiste();
    // A font height of 20 gives a bar 24 high, 4 more than the font. With a font height of 5 the
    // same margin would give only 9, so the box height of 15 takes over.
    Leinwand.setFontHeight(20);
    TGroesse g{0, 0};
    l->geoBerechnen(g);
    EXPECT_EQ(g.Hoehe, 24);
    EXPECT_EQ(g.Breite, 15u + 11 * 10 + 10);
    EXPECT_EQ(l->gibHoehe(), 15);
    Leinwand.setFontHeight(5);
    g = TGroesse{0, 0};
    l->geoBerechnen(g);
    EXPECT_EQ(g.Hoehe, 15);
}

TEST_F(Komplex, TheContentsEntryNamesTheBarAndThePage) {
    TKomplex k;
    k.erzeuge(syBegin, 0, 0, nullptr, nullptr, &Leinwand);
    // Starts with large values to show that InhaltBerechnen replaces the size instead of adding to
    // it or keeping the maximum. "/printpage:0" has 12 characters, hence the width 12 * 15 + 15 =
    // 195.
    TGroesse g{999, 999};
    k.InhaltBerechnen(g);
    EXPECT_EQ(k.Inhaltszeile, "/printpage:0");
    EXPECT_EQ(g.Breite, 12u * 15 + 15);
    EXPECT_EQ(g.Hoehe, 30 + 15);
    k.BefehlLeiste = leiste();
    k.Seite = 7;
    k.InhaltBerechnen(g);
    EXPECT_EQ(k.Inhaltszeile, "begin...end/printpage:7");
    EXPECT_FALSE(k.initPos(-1, 5, -1, -5));
    EXPECT_TRUE(k.initPos(-100, -100, 5, -1));
}

TEST_F(Komplex, ABlockFoldsFromItsFarCornerAndTheDocumentShrinks) {
    // The line of 60 characters makes the block wide enough and the 20 statements make it tall
    // enough for the bottom-right box, which the ASSERT below confirms before the click relies on
    // it.
    std::string q = "begin\n" + std::string(60, 'x') + ";\n";
    for (int i = 0; i < 20; ++i)
        q += "a;\n";
    erfasse(q + "end.\n");
    const TGroesse offen = geometrie();
    D.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(offen.Breite), offen.Hoehe);
    auto& block = dynamic_cast<TBlock&>(nth(*D.Wurzel, 0));
    // A reference into the live tree: geometrie() and zeichne() change this bar's state and
    // position but must not replace it, as it is read until the end of the test.
    const TLeiste& l = *block.BefehlLeiste;
    ASSERT_TRUE(l.KnopfRechtsUnten);
    std::int32_t dx = 0, dy = 0;
    D.Wurzel->Maus(l.Rechts - 1, l.Unten - 1, dx, dy);
    EXPECT_TRUE(l.gefaltet);
    EXPECT_EQ(dx, block.Rechts - block.Links);
    EXPECT_EQ(dy, block.Unten - block.Oben);
    const TGroesse zu = geometrie();
    // The document loses about the block's height; the 40 leaves room for the folded bar that
    // remains.
    EXPECT_LT(zu.Hoehe, offen.Hoehe - dy + 40);
    // A click on the main box of the folded block opens it again.
    D.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(zu.Breite), zu.Hoehe);
    D.Wurzel->Maus(l.Links + 1, l.Oben + 1, dx, dy);
    EXPECT_FALSE(l.gefaltet);
    EXPECT_EQ(geometrie().Hoehe, offen.Hoehe);
}

// Tall composites with corner boxes, drawn with line numbers: under the
// modern rules no fold box covers a number. Under the classic ones a block's
// bottom-left box is drawn over its last line's number.
TEST_F(Komplex, NoFoldBoxCoversALineNumberUnderTheModernRules) {
    Einstellungen.Zeilennummerierung = true;
    std::string zeilen;
    for (int i = 0; i < 20; ++i)
        zeilen += "a" + std::to_string(i) + ";\n";
    const std::string block = "begin\n" + zeilen + "end";
    struct Fall {
        std::string quelle;
        int klassischBedeckt; // numbers covered under the classic rules
    };
    const Fall faelle[] = {
        {block + ".\n", 1},
        {"begin\nwhile x do\n" + block + ";\nend.\n", 1},
        {"begin\nif x then\n" + block + "\nelse\ny;\nend.\n", 1},
        {"unit u;\ninterface\nimplementation\ninitialization\n" + zeilen + "end.\n", 0},
        {"unit u;\ninterface\nimplementation\ninitialization\na;\nfinalization\n" + zeilen +
             "end.\n",
         0},
    };
    for (Regelwerk r : {Regelwerk::modern, Regelwerk::klassisch})
        for (const Fall& f : faelle) {
            // Set before capturing, so that the tree, its geometry and the drawing all follow the
            // same rule set.
            Regeln = r;
            erfasse(f.quelle);
            oeffneAlleLeisten(*D.Wurzel);
            const TGroesse g = geometrie();
            D.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
            std::vector<const TLeiste*> ecken;
            std::vector<const tZeile*> nummern;
            besucheAlle(*D.Wurzel, [&](TStruk& e) {
                if (TKomplex* k = e.alsKomplex();
                    k && k->BefehlLeiste && k->BefehlLeiste->KnopfLinksUnten)
                    ecken.push_back(k->BefehlLeiste.get());
                if (tZeile* z = e.alsZeile(); z && z->MitNummer) nummern.push_back(z);
            });
            // Without any corner box the count below would be 0 and the modern case would pass
            // without testing anything.
            ASSERT_FALSE(ecken.empty()) << f.quelle;
            int bedeckt = 0;
            // Counts overlapping pairs of box and number. A box is a square standing on the bar's
            // bottom-left corner: with Links 10, Unten 350 and an edge of 15 it spans 10 to 25 and
            // 335 to 350. The comparisons are strict, so a number starting exactly at 25 only
            // touches the box and does not count.
            for (const TLeiste* l : ecken)
                for (const tZeile* z : nummern)
                    if (z->Links < l->Links + l->Kastengroesse &&
                        z->Links + z->NummernBreite > l->Links && z->Oben < l->Unten &&
                        z->Oben + Leinwand.textHeight("1") > l->Unten - l->Kastengroesse)
                        ++bedeckt;
            EXPECT_EQ(bedeckt, r == Regelwerk::modern ? 0 : f.klassischBedeckt) << f.quelle;
        }
}

} // namespace
