// The tree as JSON, the element count, opening every bar, and the modes as
// functions over files.
#include "app/baumdump.h"
#include "modell.h"
#include "testverzeichnis.h"

#include <sstream>

namespace {

// Runs the tree dump, the element count, the bar opening and the file modes on small Pascal
// sources and compares what they write as text. The first two tests capture a string with erfasse
// and read the result from D. The others write files into a TTestVerzeichnis and hand the path to
// a mode or to ladeDokument. Bars take their folded state from gefBeiStart during capture, so a
// test that depends on it sets it first.
class Baumdump : public ModellTest {};

TEST_F(Baumdump, TheTreeIsWrittenWithEveryPartInItsPlace) {
    Einstellungen.gefBeiStart = true;
    erfasse("a;\nbegin\nwhile x do y;\nend.");
    std::ostringstream aus;
    schreibeBaum(aus, "p\"x.pas", D);
    // The whole output is compared, so key order and the closing newline count too. Each entry of
    // items is itself an array, and the quote in the file name comes out escaped. The folded block
    // still lists its contents.
    EXPECT_EQ(aus.str(),
              "{\"file\":\"p\\\"x.pas\",\"lines\":4,\"root\":"
              "{\"class\":\"TProgrammRumpf\",\"code\":0,\"depth\":0,\"items\":["
              "[{\"class\":\"tZeile\",\"code\":0,\"depth\":0,\"chain\":1,\"line\":1,"
              "\"text\":\"a; \"}],"
              "[{\"class\":\"TBlock\",\"code\":3,\"depth\":0,"
              "\"bar\":{\"text\":\"begin...end\",\"folded\":true},\"items\":["
              "[{\"class\":\"tRumpfZeile\",\"code\":3,\"depth\":0,\"chain\":1,\"line\":2,"
              "\"text\":\"begin\"}],"
              "[{\"class\":\"TWKopf\",\"code\":4,\"depth\":1,\"head\":["
              "{\"class\":\"tDoZeile\",\"code\":4,\"depth\":1,\"chain\":1,\"line\":3,"
              "\"text\":\"while x do\"}],"
              "\"body\":{\"class\":\"TRumpf\",\"code\":4,\"depth\":1,\"items\":["
              "[{\"class\":\"tRumpfZeile\",\"code\":4,\"depth\":1,\"chain\":1,\"line\":3,"
              "\"text\":\"y;\"}]]},\"items\":[]}],"
              "[{\"class\":\"tRumpfZeile\",\"code\":3,\"depth\":0,\"chain\":1,\"line\":4,"
              "\"text\":\"end.\"}]]}]]}}\n");
    // One for each object with a class: root, line, block, begin, while, its head, its body, y and
    // end make 9. The bar is not counted, and folding hides nothing from the count.
    EXPECT_EQ(zaehleElemente(*D.Wurzel), 9);
    oeffneAlleLeisten(*D.Wurzel);
    // Child 1 is the block, after the line "a;". The reference cast throws if another type stands
    // there, which fails the test.
    EXPECT_FALSE(dynamic_cast<TBlock&>(nth(*D.Wurzel, 1)).BefehlLeiste->gefaltet);
}

TEST_F(Baumdump, TextsBecomeValidJsonWhateverTheirBytes) {
    struct Fall {
        std::string quelle, text;
    };
    // The text column is the JSON form, escapes included. In the last case ED A0 80 would be
    // U+D800, so the bytes are read singly as Windows-1252: ED gives C3 AD, A0 gives C2 A0 and 80
    // gives E2 82 AC.
    const Fall faelle[] = {
        {"x := '\xc3\xa4';", "x := '\xc3\xa4';"},               // UTF-8 file
        {"x := '\xe4'; \x80", "x := '\xc3\xa4'; \xe2\x82\xac"}, // Windows-1252 file
        {"x := 1;\x01\\", "x := 1;\\u0001\\\\"},                // control byte, backslash
        // UTF-8 in form but a surrogate, which no UTF-8 text holds
        {"x := '\xed\xa0\x80';", "x := '\xc3\xad\xc2\xa0\xe2\x82\xac';"},
    };
    for (const Fall& f : faelle) {
        erfasse(f.quelle);
        std::ostringstream aus;
        schreibeBaum(aus, "x", D);
        // Both quotes are part of the search, so a text with extra characters at either end does
        // not match.
        EXPECT_NE(aus.str().find("\"text\":\"" + f.text + "\""), std::string::npos) << aus.str();
    }
}

TEST_F(Baumdump, TheModesReportUnusableSourcesAndWriteTheirFigures) {
    TTestVerzeichnis dir;
    schreibeBytes(dir / "leer.pas", "");
    schreibeBytes(dir / "p.pas", "begin\n  a;\nend.\n");
    std::ostringstream aus;
    EXPECT_EQ(zeigeBaum(dir / "fehlt.pas", Regelwerk::klassisch, aus), 1);
    EXPECT_EQ(zeigeSpur(dir / "leer.pas", Regelwerk::klassisch, false, aus), 1);
    // Failed modes leave the stream untouched, which also lets the statistics below reuse it.
    EXPECT_EQ(aus.str(), "");
    ASSERT_EQ(Meldungen.Texte.size(), 2u);
    EXPECT_NE(Meldungen.Texte[1].find("leer.pas is empty"), std::string::npos);
    Einstellungen.gefBeiStart = true;
    // Three line ends give 4 lines, the last one empty. The 5 elements are the root, the block and
    // its three lines, counted although the bar is folded.
    EXPECT_EQ(zeigeStatistik(dir / "p.pas", Regelwerk::klassisch, false, aus), 0);
    // Folded: the block is its bar, 15 + 11 * 7 + 10 wide and 17 high, plus
    // the root's 10 and the gap 5 below it.
    EXPECT_EQ(aus.str(), "lines 4\ntokens 9\nelements 5\nwidth 112\nheight 32\n");
    std::ostringstream offen;
    EXPECT_EQ(zeigeStatistik(dir / "p.pas", Regelwerk::klassisch, true, offen), 0);
    EXPECT_NE(offen.str(), aus.str());
    std::ostringstream spur;
    EXPECT_EQ(zeigeSpur(dir / "p.pas", Regelwerk::klassisch, true, spur), 0);
    // The statement lies inside the block, so it is drawn only because the flag opens the bar
    // despite gefBeiStart.
    EXPECT_NE(spur.str().find("text 10 40 \"a;\"\n"), std::string::npos) << spur.str();
}

// With every bar open, the modes capture the bars open instead of opening
// them afterwards: the figures are the same, and the setting stays.
TEST_F(Baumdump, UnfoldedModesShowWhatOpeningEveryBarAfterCaptureShows) {
    TTestVerzeichnis dir;
    // Blocks nested in a loop and in an else branch put bars inside bars, so opening only the
    // outer ones would change the trace and the size.
    const std::string quelle = "unit U;\ninterface\nimplementation\n"
                               "procedure P;\nvar i: integer;\nbegin\n"
                               "  while a do begin if b then c else begin d; end; end;\n"
                               "  case x of 1: y; end;\n  repeat z until q;\nend;\n"
                               "initialization\n  begin w; end;\nend.\n";
    schreibeBytes(dir / "u.pas", crlf(quelle));
    Einstellungen.gefBeiStart = true;
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        std::ostringstream erwartet;
        std::string statistik;
        {
            // Declared before the document, which gets its address, so the canvas is destroyed
            // after it.
            TAufzeichnungsCanvas leinwand(&erwartet);
            std::optional<TDokument> geladen =
                ladeDokument(dir / "u.pas", {.Regeln = regeln, .PaintBox = &leinwand});
            ASSERT_TRUE(geladen);
            TDokument& d = *geladen;
            // Opens the bars of the folded capture and computes the sizes, which the drawing below
            // needs.
            const TGroesse g = bildschirmGeometrie(d, true);
            d.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
            statistik =
                "width " + std::to_string(g.Breite) + "\nheight " + std::to_string(g.Hoehe) + "\n";
        }
        std::ostringstream spur, zahlen;
        EXPECT_EQ(zeigeSpur(dir / "u.pas", regeln, true, spur), 0);
        EXPECT_EQ(spur.str(), erwartet.str());
        EXPECT_EQ(zeigeStatistik(dir / "u.pas", regeln, true, zahlen), 0);
        // The mode prints other figures first, so only the width and height lines are searched
        // for.
        EXPECT_NE(zahlen.str().find(statistik), std::string::npos) << zahlen.str();
        // A setting left changed would also make the next pass capture its reference with open
        // bars, and the comparison would prove nothing.
        EXPECT_TRUE(Einstellungen.gefBeiStart);
    }
}

TEST_F(Baumdump, TheDocumentOfAModeIsReadByTheRulesItIsGiven) {
    TTestVerzeichnis dir;
    schreibeBytes(dir / "p.pas", "begin\n  a;\nend.\n");
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        // Only the parser is examined here, so the canvas gets no stream to record to.
        TAufzeichnungsCanvas leinwand(nullptr, false);
        std::optional<TDokument> geladen =
            ladeDokument(dir / "p.pas", {.Regeln = regeln, .PaintBox = &leinwand});
        ASSERT_TRUE(geladen);
        TDokument& d = *geladen;
        // Both rule sets are tried, so a loader that ignored the option and used one fixed set
        // would fail in one of the passes.
        EXPECT_EQ(d.Parser->regelwerk(), regeln);
    }
}

} // namespace
