// The printed document: which objects are printed in which order, the
// contents list, the print job, on the recording printer.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "printing/drucken.h"
#include "seitenbild.h"
#include "source/parser.h"
#include "source/symbole.h"
#include "source/symbolmengen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

class DokumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Einstellungen.Zeilennum = false;
        Einstellungen.Zeilennummerierung = false;
        initSymbolMengen();
    }
    void TearDown() override { initSymbolMengen(); }

    // Captures the source and runs the screen geometry, as a document
    // window does before it prints.
    TProgrammRumpf& lade(const std::string& quelle, Regelwerk regeln = Regelwerk::klassisch) {
        D = erfasseText(crlf(quelle), regeln, &u.Bildschirm);
        bildschirmGeometrie(D, false);
        return *D.Wurzel;
    }
    std::vector<std::string> alleTexte() const {
        std::vector<std::string> r;
        for (const auto& s : u.seiten())
            for (const auto& t : s.texte())
                if (t != " ") r.push_back(t);
        return r;
    }
    std::vector<std::string> beschriftungen() const {
        std::vector<std::string> r;
        for (const auto& s : u.seiten())
            for (const auto& t : s.texte())
                if (t.rfind("P.pas ", 0) == 0 || t.rfind("Table of contents: ", 0) == 0)
                    r.push_back(t);
        return r;
    }

    TDruckUmgebung u;
    TDokument D;
};

const char* const Unit = "unit Tools;\n"
                         "interface\n"
                         "const N = 1;\n"
                         "procedure A;\n"
                         "implementation\n"
                         "var V: Integer;\n"
                         "procedure A;\n"
                         "begin\n"
                         "  V := N;\n"
                         "end;\n"
                         "begin\n"
                         "  V := 0;\n"
                         "end.\n";

// A unit whose routines fill several pages and whose contents list is longer
// than a page.
std::string grosseUnit(int routinen) {
    std::string s = "unit P;\ninterface\nimplementation\n";
    for (int i = 0; i < routinen; ++i) {
        const std::string n = std::to_string(i);
        s += "procedure R" + n + ";\nbegin\n";
        for (int z = 0; z < 12; ++z)
            s += "  Zeile" + n + "x" + std::to_string(z) + ";\n";
        s += "end;\n";
    }
    return s + "end.\n";
}

} // namespace

// Each of erwartet starts one of texte, in this order.
::testing::AssertionResult inReihenfolge(const std::vector<std::string>& texte,
                                         const std::vector<std::string>& erwartet) {
    auto pos = texte.begin();
    for (const auto& e : erwartet) {
        pos = std::find_if(pos, texte.end(),
                           [&](const std::string& t) { return t.rfind(e, 0) == 0; });
        if (pos == texte.end())
            return ::testing::AssertionFailure() << "\"" << e << "\" missing or out of order in "
                                                 << ::testing::PrintToString(texte);
        ++pos;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(DokumentTest, AUnitPrintsItsSectionsWithTheirObjectsThenTheContentsList) {
    lade(Unit).Druck("Tools.pas");
    EXPECT_EQ(u.Drucker.Titel, "Veltrano:Tools.pas");
    EXPECT_EQ(u.Drucker.Auftraege, 1);
    const auto seiten = u.seiten();
    ASSERT_EQ(seiten.size(), 2u);
    const auto diagramm = seiten[0].texte();
    EXPECT_TRUE(inReihenfolge(diagramm, {"unit Tools;", "interface", "const N = 1;", "procedure A;",
                                         "implementation", "var V: Integer;", "procedure A;",
                                         "begin", "V := N;", "begin", "V := 0;", "Tools.pas 1A"}));
    EXPECT_EQ(diagramm.back(), "Tools.pas 1A");
    const auto inhalt = seiten[1].texte();
    EXPECT_TRUE(
        inReihenfolge(inhalt, {"unit Tools;.../printpage:1", "interface", "implementation",
                               "procedure A; .../printpage:1", "Table of contents: Tools.pas 1A"}));
    EXPECT_EQ(inhalt.back(), "Table of contents: Tools.pas 1A");
    EXPECT_EQ(u.Drucker.Flaeche.Zeilen.back(), "page end");
}

TEST_F(DokumentTest, AProgramPrintsItsLineChainsAndBlocksButListsOnlyTheBlocks) {
    lade("program P;\nprocedure X;\nbegin\n  a;\nend;\nbegin\n  X;\nend.\n").Druck("P.pas");
    const auto texte = alleTexte();
    EXPECT_TRUE(inReihenfolge(texte, {"program P;", "procedure X;", "begin", "a;", "begin", "X;",
                                      "P.pas 1A", "begin...end/printpage:1",
                                      "begin...end/printpage:1", "Table of contents: P.pas 1A"}));
    EXPECT_EQ(std::count_if(
                  texte.begin(), texte.end(),
                  [](const std::string& t) { return t.find("/printpage:") != std::string::npos; }),
              2);
}

TEST_F(DokumentTest, WithoutTheContentsListTheJobEndsAfterTheDiagramPages) {
    Einstellungen.Inhaltsverz = false;
    lade(Unit).Druck("Tools.pas");
    EXPECT_EQ(u.seiten().size(), 1u);
    EXPECT_EQ(u.Drucker.Flaeche.Zeilen.back(), "page end");
    for (const auto& t : alleTexte())
        EXPECT_EQ(t.find("Table of contents"), std::string::npos);
}

TEST_F(DokumentTest, AFileWithoutListedElementsGetsNoContentsPage) {
    lade("x := 1;\ny := 2;\n").Druck("P.pas");
    EXPECT_EQ(beschriftungen(), std::vector<std::string>{"P.pas 1A"});
    EXPECT_EQ(u.seiten().size(), 1u);
}

TEST_F(DokumentTest, AnEmptyDocumentStartsNoPrintJob) {
    TProgrammRumpf& w = lade("   \n\n");
    ASSERT_EQ(w.K->erster, nullptr);
    EXPECT_TRUE(w.Druck("P.pas"));
    EXPECT_EQ(u.Drucker.Auftraege, 0);
    EXPECT_TRUE(u.Drucker.Flaeche.Zeilen.empty());
}

TEST_F(DokumentTest, RefusedSettingsPrintNothing) {
    Einstellungen.Heftrand = 1990;
    EXPECT_FALSE(lade(Unit).Druck("Tools.pas"));
    EXPECT_EQ(u.Drucker.Auftraege, 0);
    EXPECT_TRUE(u.seiten().empty());
    ASSERT_EQ(u.Meldungen.Texte.size(), 1u);
    EXPECT_NE(u.Meldungen.Texte[0].find("filing margin 1990"), std::string::npos);
}

// The one print call prints on the printer it is given, not on the one
// installed, gives back the page number of every sheet in order (the
// contents list's sheets included, unless left out), and the printer's own
// failure.
TEST_F(DokumentTest, ThePrintCallGivesThePagesOfItsSheetsAndThePrintersFailure) {
    struct TScheiternd : TAufzeichnungsDrucker {
        std::string Grund;
        const std::string& fehler() const override { return Grund; }
    };
    const struct {
        TInhaltsliste inhalt;
        bool mitInhaltsseite;
    } faelle[] = {{TInhaltsliste::nachEinstellung, true}, {TInhaltsliste::ohne, false}};
    for (const auto& fall : faelle) {
        TProgrammRumpf& w = lade(grosseUnit(60));
        TScheiternd drucker;
        drucker.Flaeche.setFontHeight(Einstellungen.Zeichenhoehe);
        const TDruckergebnis e = drucke(w, drucker, "P.pas", fall.inhalt);
        EXPECT_TRUE(e.Ok);
        EXPECT_TRUE(e.Fehler.empty());
        EXPECT_EQ(u.Drucker.Auftraege, 0);
        EXPECT_EQ(Printer(), &u.Drucker);
        // Every footer label ends in its page number and strip letter.
        std::vector<std::int32_t> erwartet;
        bool inhaltsseite = false;
        for (const auto& seite : seitenAus(drucker.Flaeche.Zeilen))
            for (const auto& t : seite.texte()) {
                const bool inhalt = t.rfind("Table of contents: P.pas ", 0) == 0;
                if (t.rfind("P.pas ", 0) != 0 && !inhalt) continue;
                inhaltsseite = inhaltsseite || inhalt;
                const std::string nummer = t.substr(t.rfind(' ') + 1);
                erwartet.push_back(std::stoi(nummer.substr(0, nummer.size() - 1)));
            }
        EXPECT_GT(erwartet.size(), 2u);
        EXPECT_EQ(e.Seiten, erwartet);
        EXPECT_EQ(static_cast<int>(e.Seiten.size()), drucker.Seiten);
        EXPECT_EQ(inhaltsseite, fall.mitInhaltsseite);

        drucker.Grund = "cannot write /voll/P.pdf: No space left on device";
        const TDruckergebnis voll = drucke(w, drucker, "P.pas", fall.inhalt);
        EXPECT_TRUE(voll.Ok);
        EXPECT_EQ(voll.Fehler, drucker.Grund);
    }
}

TEST_F(DokumentTest, TheContentsListShowsThePageOnWhichEachRoutineBegins) {
    lade(grosseUnit(60)).Druck("P.pas");
    const auto seiten = u.seiten();
    // The routine R<i> is printed on the page whose label follows it.
    std::vector<std::string> seiteVon(60);
    for (const auto& s : seiten) {
        const auto nummer = s.texteMit("P.pas ");
        if (nummer.empty()) continue;
        const std::string n = nummer[0].substr(6, nummer[0].size() - 7);
        for (const auto& t : s.texteMit("procedure R")) {
            const int i = std::stoi(t.substr(11));
            if (seiteVon[i].empty()) seiteVon[i] = n;
        }
    }
    ASSERT_NE(seiteVon[59], "1");
    std::set<int> gelistet;
    for (const auto& s : seiten) {
        const auto kopf = s.texteMit("Table of contents: P.pas ");
        if (kopf.empty()) continue;
        for (const auto& t : s.texteMit("procedure R")) {
            const int i = std::stoi(t.substr(11));
            EXPECT_NE(t.find("/printpage:" + seiteVon[i]), std::string::npos) << t;
            // each entry shows whole on some page of the list
            int x = 0, y = 0;
            std::sscanf(s.textZeile(t).c_str(), "text %d %d", &x, &y);
            if (y <= 0 && y - 30 >= -2710) gelistet.insert(i);
        }
    }
    EXPECT_EQ(gelistet.size(), 60u);
    const auto b = beschriftungen();
    EXPECT_EQ(std::count_if(b.begin(), b.end(),
                            [](const std::string& t) { return t.rfind("Table", 0) == 0; }),
              2)
        << "60 entries need two pages";
}

TEST_F(DokumentTest, PrintingAgainRecordsThePagesAfresh) {
    // Printed once with a larger print font, then with the default: the
    // second printout equals that of a document printed only once.
    TProgrammRumpf& w = lade(grosseUnit(30));
    Einstellungen.Zeichenhoehe = 60;
    ASSERT_TRUE(w.Druck("P.pas"));
    Einstellungen.Zeichenhoehe = 30;
    u.Drucker.Flaeche.Zeilen.clear();
    ASSERT_TRUE(w.Druck("P.pas"));
    const auto zweiter = u.Drucker.Flaeche.Zeilen;

    TDruckUmgebung frisch;
    Einstellungen.Zeilennum = false;
    Einstellungen.Zeilennummerierung = false;
    TDokument d = erfasseText(crlf(grosseUnit(30)), Regelwerk::klassisch, &frisch.Bildschirm);
    bildschirmGeometrie(d, false);
    ASSERT_TRUE(d.Wurzel->Druck("P.pas"));
    EXPECT_EQ(zweiter, frisch.Drucker.Flaeche.Zeilen);
    EXPECT_GT(frisch.seiten().size(), 3u);
}

namespace {

// The y of each contents entry whose text contains was, page by page from
// the first contents page on (the canvas y of its text, 0 at the page's top).
std::vector<std::vector<int>> eintragsHoehen(const std::vector<TSeitenbild>& seiten,
                                             const std::string& was) {
    std::vector<std::vector<int>> r;
    for (const auto& s : seiten) {
        if (s.texteMit("Table of contents: ").empty()) continue;
        r.emplace_back();
        for (const auto& z : s.Zeilen) {
            int x = 0, y = 0;
            if (z.find(was) != std::string::npos && z.find("/printpage:") != std::string::npos &&
                std::sscanf(z.c_str(), "text %d %d", &x, &y) == 2)
                r.back().push_back(y);
        }
    }
    return r;
}

} // namespace

// By the modern rules the contents list is a reference diagram: a block's
// entry is a box as tall as the block's printed figure. The classic rules
// keep the entry's own height (a character height and the box's margins).
TEST_F(DokumentTest, ByTheModernRulesABlockEntryIsAsTallAsItsPrintedFigure) {
    // Two blocks of their own, the first tall (a program's routines are
    // routines by the modern rules, so the blocks stand alone).
    std::string quelle = "begin\n";
    for (int i = 0; i < 20; ++i)
        quelle += "  a" + std::to_string(i) + ";\n";
    quelle += "end;\nbegin\n  X;\nend.\n";
    for (const Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        u.Drucker.Flaeche.Zeilen.clear();
        TProgrammRumpf& w = lade(quelle, regeln);
        ASSERT_TRUE(w.Druck("P.pas"));
        // The printed figure of the first block.
        TStruk* block = nullptr;
        for (tKnoten* k = w.K->erster; k && !block; k = k->weiter)
            if (k->Objekt && k->Objekt->Anfangssymbol == syBegin) block = k->Objekt;
        ASSERT_NE(block, nullptr);
        TGroesse gedruckt{0, 0};
        block->DruckBerechnen(gedruckt);
        const std::int32_t eintrag = Einstellungen.Zeichenhoehe + 15;
        ASSERT_GT(gedruckt.Hoehe, 4 * eintrag);

        const auto y = eintragsHoehen(u.seiten(), "begin...end");
        ASSERT_EQ(y.size(), 1u);
        ASSERT_EQ(y[0].size(), 2u);
        const std::int32_t hoehe = regeln == Regelwerk::modern ? gedruckt.Hoehe : eintrag;
        EXPECT_EQ(y[0][0] - y[0][1], hoehe + 5) << "the second entry follows the first box";
    }
}

// A unit's entry lists every routine: it is larger than the unit heading's
// printed figure, so by either rule set the list keeps the entries' sizes and
// every entry shows whole on one of its pages.
TEST_F(DokumentTest, AUnitsEntryWithFortyRoutinesShowsEveryRoutineOnAPage) {
    std::vector<std::vector<int>> sichtbar[2];
    for (const Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        u.Drucker.Flaeche.Zeilen.clear();
        ASSERT_TRUE(lade(grosseUnit(40), regeln).Druck("P.pas"));
        const auto y = eintragsHoehen(u.seiten(), "procedure R");
        EXPECT_EQ(y.size(), 2u) << "40 entries need two pages";
        std::size_t gezeigt = 0;
        auto& s = sichtbar[regeln == Regelwerk::modern];
        for (const auto& seite : y) {
            s.emplace_back();
            for (const int oben : seite)
                if (oben <= 0 && oben - Einstellungen.Zeichenhoehe >= -2710)
                    s.back().push_back(oben);
            gezeigt += s.back().size();
        }
        EXPECT_EQ(gezeigt, 40u) << "each entry shows whole on exactly one page";
    }
    EXPECT_EQ(sichtbar[0], sichtbar[1]);
}
