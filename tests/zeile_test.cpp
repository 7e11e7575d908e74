// Statement lines: where a line ends, chains over source lines, tidying of
// empty lines, texts, and the line geometry on screen and on paper.
#include "modell.h"

namespace {

class Zeile : public ModellTest {
  protected:
    // The texts of the first node's chain at the top level.
    std::vector<std::string> texte(const std::string& quelle) {
        erfasse(quelle);
        std::vector<std::string> t;
        for (TStruk* z = &nth(*D.Wurzel, 0); z; z = z->Naechster.get())
            t.push_back(z->alsZeile()->Zeilentext.str());
        return t;
    }
    static std::vector<std::string> nurTexte(const std::vector<std::string>& spur) {
        std::vector<std::string> t;
        for (const std::string& z : spur)
            if (z.rfind("text ", 0) == 0) t.push_back(z);
        return t;
    }
};

using Texte = std::vector<std::string>;

// A recording canvas that promises its widths under the stand the test
// sets, adds Zuschlag to every width and records the texts it measures.
class TStandCanvas : public TAufzeichnungsCanvas {
  public:
    TStandCanvas() : TAufzeichnungsCanvas(nullptr, false) {}
    std::uint32_t Stand = 0;
    int Zuschlag = 0;
    std::vector<std::string> Gemessen;
    std::uint32_t breitenStand() override { return Stand; }
    int textWidth(const std::string& s) override {
        Gemessen.push_back(s);
        return TAufzeichnungsCanvas::textWidth(s) + Zuschlag;
    }
};

TEST_F(Zeile, TextIsTakenUpToAConstructKeywordOneLinePerSourceLine) {
    const std::pair<const char*, Texte> faelle[] = {
        {"a;\nb;\nc;\nwhile x do y;\n", {"a; ", "b; ", "c; "}},
        {"a; b;\n", {"a; b; "}},
        {"a; while x do y;\n", {"a; "}},
        {"a;\n   \nb;\nwhile x do y;\n", {"a; ", "b; "}},
        {"a;\n\t\nb;\n", {"a; ", "\t ", "b; "}},
        {"a;\nb", {"a; ", "b"}},
        {"  a;\n    b;\n", {"  a; ", "    b; "}},
    };
    for (const auto& [quelle, erwartet] : faelle)
        EXPECT_EQ(texte(quelle), erwartet) << quelle;
    // Chain numbers follow the tidied chain; line numbers the source.
    erfasse("a;\n   \nb;\n");
    auto* zweite = nth(*D.Wurzel, 0).Naechster->alsZeile();
    EXPECT_EQ(zweite->KettenNr, 2);
    EXPECT_EQ(zweite->Zeilennummer, 3);
}

TEST_F(Zeile, ContinuationLinesOfCompactLinesLoseTheirIndentation) {
    erfasse("implementation\nbegin end;\n  a;\n    b;\n");
    TStruk& rumpfZeilen = nth(rumpf(nth(*D.Wurzel, 0)), -1);
    EXPECT_STREQ(rumpfZeilen.Klassenname(), "tkompZeile");
    EXPECT_EQ(rumpfZeilen.alsZeile()->Zeilentext, "a; ");
    EXPECT_EQ(rumpfZeilen.Naechster->alsZeile()->Zeilentext, "b; ");
}

TEST_F(Zeile, HiddenLineCommentsEmptyTheirLinesBraceCommentsStay) {
    Einstellungen.ZKommAusbl = true;
    EXPECT_EQ(texte("a;\n// c\n{ d }\nb; // e\n"), (Texte{"a; ", "{ d } ", "b;  "}));
    Einstellungen.ZKommAusbl = false;
    EXPECT_EQ(texte("a;\n// c\n{ d }\nb; // e\n"), (Texte{"a; ", "// c ", "{ d } ", "b; // e "}));
}

TEST_F(Zeile, TextsAreCutAt255Bytes) {
    const std::string lang(300, 'x');
    EXPECT_EQ(texte(lang + ";\n").front(), lang.substr(0, 255));
}

// A line's text lies in the store of its line or, for a line made anywhere
// else, on the heap; either way it is the line's own, whatever stores come
// and go around it, and it can be written over, shortened and cleared.
TEST_F(Zeile, ALineTextIsItsOwnWhereverTheLineWasMade) {
    std::unique_ptr<tZeile> imVorrat, frei;
    {
        TVorratsBereich bereich;
        imVorrat = erzeugeNeu<tZeile>(0, 0, 1, nullptr, nullptr, nullptr);
        imVorrat->Zeilentext.setze(*imVorrat, "x");
    }
    {
        // A text set while another store is the current one still goes to
        // the line's own store: the other one dies first.
        TVorratsBereich anderer;
        auto weg = erzeugeNeu<tZeile>(0, 0, 1, nullptr, nullptr, nullptr);
        imVorrat->Zeilentext.setze(*imVorrat, "Summe := Summe + Wert;");
        weg->Zeilentext.setze(*weg, std::string(200, '#'));
    }
    frei = erzeugeNeu<tZeile>(0, 0, 1, nullptr, nullptr, nullptr);
    tZeile aufDemStapel;
    for (tZeile* z : {imVorrat.get(), frei.get(), &aufDemStapel}) {
        if (z != imVorrat.get()) z->Zeilentext.setze(*z, "Summe := Summe + Wert;");
        EXPECT_EQ(z->Zeilentext, "Summe := Summe + Wert;");
        z->Zeilentext.setze(*z, "x;");
        EXPECT_EQ(z->Zeilentext, "x;");
        z->Zeilentext.setze(*z, std::string(300, 'y'));
        EXPECT_EQ(z->Zeilentext, std::string(255, 'y'));
        z->Zeilentext.loescheAnfang(250);
        EXPECT_EQ(z->Zeilentext, "yyyyy");
        EXPECT_EQ(z->Zeilentext.alsString(), "yyyyy");
        z->Zeilentext.loescheAnfang(9);
        EXPECT_TRUE(z->Zeilentext.empty());
        z->Zeilentext.setze(*z, "z");
        z->Zeilentext.clear();
        EXPECT_EQ(z->Zeilentext.size(), 0u);
        EXPECT_EQ(z->Zeilentext, "");
    }
}

TEST_F(Zeile, ASequenceBlockIsOneDottedBoxWithNumberedLines) {
    Einstellungen.Zeilennummerierung = true;
    erfasse("a;\nb;\ncc;\nwhile x do y;\n");
    TGroesse g{0, 0};
    TStruk& block = nth(*D.Wurzel, 0);
    block.geoBerechnen(g);
    // Three lines of 13 + 2, the box margin 5; "cc; " 28 + 10, label 21 + 5.
    EXPECT_EQ(g.Hoehe, 3 * 15 + 5);
    EXPECT_EQ(g.Breite, 28u + 10 + 21 + 5);
    spur();
    block.zeichne(0, 0, 64, 50);
    const auto z = spur();
    EXPECT_EQ(std::count(z.begin(), z.end(), "pen style dot"), 1);
    EXPECT_EQ(nurTexte(z),
              (Texte{"text 5 5 \"1: \"", "text 31 5 \"a; \"", "text 5 20 \"2: \"",
                     "text 31 20 \"b; \"", "text 5 35 \"3: \"", "text 31 35 \"cc; \""}));
    Einstellungen.Zeilennummerierung = false;
    g = TGroesse{0, 0};
    block.geoBerechnen(g);
    EXPECT_EQ(g.Breite, 28u + 10);
}

TEST_F(Zeile, AMeasuredLineKeepsItsWidthsWhileTheCanvasPromisesTheSame) {
    TStandCanvas c;
    TDokument d = erfasseText(crlf("a;\nbb;\nccc;\n"), Regelwerk::klassisch, &c);
    auto breiten = [&] {
        bildschirmGeometrie(d, false);
        std::vector<std::int32_t> b;
        for (TStruk* z = &nth(*d.Wurzel, 0); z; z = z->Naechster.get())
            b.push_back(z->Breite + 1000 * z->alsZeile()->NummernBreite);
        return b;
    };
    c.Zuschlag = 0;
    const auto schmal = breiten();
    c.Zuschlag = 3;
    const auto breit = breiten();
    ASSERT_EQ(schmal.size(), 3u);
    ASSERT_NE(schmal, breit);
    struct Fall {
        std::uint32_t stand;
        int zuschlag;
        bool misst; // the lines ask the canvas again
        const std::vector<std::int32_t>& erwartet;
    };
    const Fall faelle[] = {
        {0, 0, true, schmal}, // no promise: measured every time
        {7, 3, true, breit},  // the first measuring under a stand
        {7, 0, false, breit}, // kept while the stand holds
        {8, 0, true, schmal}, // a new font: measured again
        {0, 3, true, breit},
    };
    for (const Fall& f : faelle) {
        c.Stand = f.stand;
        c.Zuschlag = f.zuschlag;
        c.Gemessen.clear();
        EXPECT_EQ(breiten(), f.erwartet) << f.stand << " " << f.zuschlag;
        EXPECT_EQ(std::count(c.Gemessen.begin(), c.Gemessen.end(), "bb; ") == 1, f.misst)
            << f.stand << " " << f.zuschlag;
    }
}

TEST_F(Zeile, OnPaperLinesAreCharacterHeightPlusAtwentiethApart) {
    Einstellungen.Zeilennum = true;
    erfasse("a;\nbb;\nwhile x do y;\n");
    TStruk& block = nth(*D.Wurzel, 0);
    TGroesse g{0, 0};
    block.DruckBerechnen(g);
    // Height 30 + 1 per line; "bb; " 60 + 2 and a thirtieth; label "2: " 45.
    EXPECT_EQ(g.Hoehe, 2 * 31 + 5);
    EXPECT_EQ(g.Breite, 62u + 2 + 45);
    Drucker.Flaeche.Zeilen.clear();
    block.Drucken(100, 200, 300, 267, 0);
    EXPECT_EQ(nurTexte(Drucker.Flaeche.Zeilen),
              (Texte{"text 105 -205 \"1: \"", "text 150 -205 \"a; \"", "text 105 -235 \"2: \"",
                     "text 150 -235 \"bb; \""}));
}

TEST_F(Zeile, ALongChainDrawsAndPrintsOnlyTheLinesThatShow) {
    std::string q;
    for (int i = 1; i <= 1000; ++i)
        q += "x" + std::to_string(i) + ";\n";
    erfasse(q + "while x do y;\n");
    TStruk& block = nth(*D.Wurzel, 0);
    TGroesse g{0, 0};
    block.geoBerechnen(g);
    // On the screen line k stands at y + 5 + 15 (k - 1), 13 high; the view
    // ends at 100. Scrolled down, then up again. The first line comes with
    // the box, wherever it lies.
    Zeichengrenze = 100;
    const std::pair<std::int32_t, int> ansichten[] = {{-7500, 500}, {-1500, 100}};
    for (const auto& [y, erste] : ansichten) {
        spur();
        block.zeichne(0, y, 100, y + g.Hoehe);
        Texte erwartet{"text 5 " + std::to_string(y + 5) + " \"x1; \""};
        for (int k = erste; k < erste + 8; ++k)
            erwartet.push_back("text 5 " + std::to_string(y + 5 + 15 * (k - 1)) + " \"x" +
                               std::to_string(k) + "; \"");
        EXPECT_EQ(nurTexte(spur()), erwartet) << "at " << y;
    }
    // On paper 30 apart, in the window from 1000 to 1100; the dotted box
    // only while it crosses the window.
    TGroesse p{0, 0};
    block.DruckBerechnen(p);
    setzeDruckfenster(1000, 1100);
    const struct {
        std::int32_t y;
        int erste, letzte;
    } seiten[] = {{0, 34, 37}, {-20000, 700, 704}, {-40000, 0, -1}};
    for (const auto& f : seiten) {
        Drucker.Flaeche.Zeilen.clear();
        block.Drucken(100, f.y, 300, f.y + p.Hoehe, 0);
        const auto& z = Drucker.Flaeche.Zeilen;
        EXPECT_EQ(std::count(z.begin(), z.end(), "pen style dot"), f.erste > 0 ? 1 : 0);
        Texte erwartet;
        for (int k = f.erste; k <= f.letzte; ++k)
            erwartet.push_back("text 105 " + std::to_string(-(f.y + 5 + 30 * (k - 1))) + " \"x" +
                               std::to_string(k) + "; \"");
        EXPECT_EQ(nurTexte(z), erwartet) << "at " << f.y;
    }
}

TEST_F(Zeile, TwoHundredThousandContinuationLinesAreOneChain) {
    std::string q = "x :=\n";
    for (int i = 0; i < 200000; ++i)
        q += "1 +\n";
    erfasse(q + "1;\n");
    int n = 0;
    std::int32_t letzte = 0;
    for (TStruk* z = &nth(*D.Wurzel, 0); z; z = z->Naechster.get()) {
        ++n;
        letzte = z->alsZeile()->KettenNr;
    }
    EXPECT_EQ(n, 200002);
    EXPECT_EQ(letzte, 200002);
}

} // namespace
