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
            t.push_back(z->alsZeile()->Zeilentext);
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
