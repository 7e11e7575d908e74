// Which sheets a print job prints: a page range under both rule sets, and
// under the modern rules no sheet that shows nothing new, with page labels and
// contents references that count only the printed sheets.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "printing/drucken.h"
#include "seitenbild.h"
#include "source/parser.h"
#include "source/symbolmengen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

namespace {

// A unit of routines, each a procedure of zeilen statement lines, with one
// line of breite characters in the middle routine.
std::string routinen(int anzahl, int zeilen, int breite = 0) {
    std::string s = "unit P;\ninterface\nimplementation\n";
    for (int i = 0; i < anzahl; ++i) {
        s += "procedure R" + std::to_string(i) + ";\nbegin\n";
        if (i == anzahl / 2 && breite > 0) s += "  " + std::string(breite - 1, 'w') + ";\n";
        for (int z = 0; z < zeilen; ++z)
            s += "  Zeile" + std::to_string(z) + ";\n";
        s += "end;\n";
    }
    return s + "end.\n";
}

// One printed sheet as the trace shows it.
struct TBlatt {
    std::string Beschriftung; // "P.pas 3A", "Table of contents: P.pas 1A"
    std::int32_t Nummer = 0;
    char Buchstabe = 0;
    std::vector<std::string> Texte; // besides the label and blanks
    // Texts whose cell reaches into the printable area above the footer.
    std::vector<std::string> Sichtbar;
};

class BlattwahlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Einstellungen.Zeilennum = false;
        Einstellungen.Zeilennummerierung = false;
        initSymbolMengen();
    }
    void TearDown() override { initSymbolMengen(); }

    // Prints the source by the rules given; true when the print was done.
    bool drucke(const std::string& quelle, Regelwerk regeln, const TSeitenbereich& bereich = {}) {
        u.Drucker.Flaeche.Zeilen.clear();
        D = erfasseText(crlf(quelle), regeln, &u.Bildschirm);
        bildschirmGeometrie(D, false);
        return ::drucke(D, u.Drucker, "P.pas", TInhaltsliste::nachEinstellung, bereich).Ok;
    }

    std::vector<TBlatt> blaetter() const {
        static const std::regex text(R"re(^text (-?\d+) (-?\d+) "(.*)"$)re");
        static const std::regex hoehe(R"re(^font height (\d+)$)re");
        static const std::regex label(R"re(^(?:Table of contents: )?P\.pas (\d+)([A-Z]).*)re");
        const std::int64_t nutz = Blatthoehe - 3 * Einstellungen.Zeichenhoehe;
        std::vector<TBlatt> r;
        for (const TSeitenbild& s : u.seiten()) {
            TBlatt b;
            long h = 13;
            std::smatch m;
            for (const std::string& z : s.Zeilen) {
                if (std::regex_match(z, m, hoehe)) h = std::stol(m[1]);
                if (!std::regex_match(z, m, text)) continue;
                const std::string t = m[3];
                const long x = std::stol(m[1]), y = std::stol(m[2]);
                std::smatch l;
                if (std::regex_match(t, l, label) && -y > nutz) {
                    b.Beschriftung = t;
                    b.Nummer = std::stoi(l[1]);
                    b.Buchstabe = l[2].str()[0];
                    continue;
                }
                if (t.find_first_not_of(' ') == std::string::npos) continue;
                b.Texte.push_back(t);
                const long breite = static_cast<long>(t.size()) * ((h + 1) / 2);
                if (x + breite > 0 && x < Blattbreite && -y < nutz && h - y > 0)
                    b.Sichtbar.push_back(t);
            }
            r.push_back(b);
        }
        return r;
    }

    TDruckUmgebung u;
    TDokument D;
};

// The contents reference of each routine, "R3" -> 2, and the page number of
// the first sheet that shows its head.
std::map<std::string, std::int32_t> verweise(const std::vector<TBlatt>& blaetter) {
    static const std::regex eintrag(R"re(^procedure (R\d+);.*/printpage:(\d+)$)re");
    std::map<std::string, std::int32_t> r;
    std::smatch m;
    for (const TBlatt& b : blaetter)
        for (const std::string& t : b.Texte)
            if (std::regex_match(t, m, eintrag)) r[m[1]] = std::stoi(m[2]);
    return r;
}
std::map<std::string, std::int32_t> kopfseiten(const std::vector<TBlatt>& blaetter) {
    static const std::regex kopf(R"re(^procedure (R\d+); ?$)re");
    std::map<std::string, std::int32_t> r;
    std::smatch m;
    for (const TBlatt& b : blaetter)
        if (b.Beschriftung.rfind("P.pas ", 0) == 0)
            for (const std::string& t : b.Sichtbar)
                if (std::regex_match(t, m, kopf) && !r.count(m[1])) r[m[1]] = b.Nummer;
    return r;
}

TEST_F(BlattwahlTest, APageRangePrintsOnlyItsSheetsWithTheLabelsOfTheWholeDocument) {
    for (const Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        SCOPED_TRACE(regeln == Regelwerk::modern ? "modern" : "classic");
        const std::string quelle = routinen(12, 60);
        ASSERT_TRUE(drucke(quelle, regeln));
        const std::vector<TBlatt> ganz = blaetter();
        const auto n = static_cast<std::int32_t>(ganz.size());
        ASSERT_GE(n, 8);
        ASSERT_EQ(ganz.back().Beschriftung.rfind("Table of contents: ", 0), 0u);
        const int auftraege = u.Drucker.Auftraege;

        std::string grund;
        const auto bereich = leseSeitenbereich("5-6, " + std::to_string(n) + ",2", grund);
        ASSERT_TRUE(bereich) << grund;
        ASSERT_TRUE(drucke(quelle, regeln, *bereich));
        const std::vector<TBlatt> teil = blaetter();
        ASSERT_EQ(teil.size(), 4u);
        // Sheets come in the job's order, whatever order the range names them in.
        const std::size_t erwartet[] = {1, 4, 5, static_cast<std::size_t>(n - 1)};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(teil[i].Beschriftung, ganz[erwartet[i]].Beschriftung);
            EXPECT_EQ(teil[i].Texte, ganz[erwartet[i]].Texte) << "sheet " << erwartet[i] + 1;
        }
        EXPECT_EQ(u.Drucker.Auftraege, auftraege + 1);

        // A range beyond the document prints nothing and starts no job.
        TMeldungsliste meldungen;
        ASSERT_TRUE(bereich);
        const auto dahinter =
            leseSeitenbereich(std::to_string(n + 1) + "-" + std::to_string(n + 3), grund);
        ASSERT_TRUE(dahinter);
        EXPECT_FALSE(drucke(quelle, regeln, *dahinter));
        EXPECT_TRUE(blaetter().empty());
        EXPECT_EQ(u.Drucker.Auftraege, auftraege + 1);
        ASSERT_EQ(meldungen.Texte.size(), 1u);
        EXPECT_NE(meldungen.Texte[0].find("has " + std::to_string(n) + " pages"), std::string::npos)
            << meldungen.Texte[0];
    }
}

TEST(Seitenbereich, ReadsListsOfPagesAndRangesAndSaysWhatIsWrong) {
    struct Fall {
        const char* text;
        std::vector<std::pair<std::int32_t, std::int32_t>> stuecke;
        const char* grund; // part of the reason, when the text is refused
    };
    const Fall faelle[] = {
        {"5", {{5, 5}}, nullptr},
        {"5-6,9", {{5, 6}, {9, 9}}, nullptr},
        {" 1 - 3 , 7 ", {{1, 3}, {7, 7}}, nullptr},
        {"6-5", {}, "runs backwards"},
        {"0", {}, "from 1"},
        {"3,", {}, "missing"},
        {"3;4", {}, "does not belong"},
        {"a", {}, "not a page number"},
        {"99999999999", {}, "too large"},
        {"", {}, "missing"},
    };
    for (const Fall& f : faelle) {
        std::string grund;
        const auto b = leseSeitenbereich(f.text, grund);
        if (!f.grund) {
            ASSERT_TRUE(b) << f.text << ": " << grund;
            EXPECT_EQ(b->Stuecke, f.stuecke) << f.text;
        } else {
            EXPECT_FALSE(b) << f.text;
            EXPECT_NE(grund.find(f.grund), std::string::npos) << f.text << ": " << grund;
        }
    }
    std::string grund;
    const auto b = leseSeitenbereich("2-4,9", grund);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->enthaelt(1));
    EXPECT_TRUE(b->enthaelt(4));
    EXPECT_FALSE(b->enthaelt(5));
    EXPECT_TRUE(b->enthaelt(9));
    EXPECT_EQ(b->text(), "2-4, 9");
    EXPECT_TRUE(TSeitenbereich{}.enthaelt(12345));
}

// Widths just over one, two and three strips: the Parts' composition prints
// one strip more, which shows only the end of the wide line; the modern rules
// leave that sheet out and keep every strip that shows something new.
TEST_F(BlattwahlTest, ASheetThatShowsOnlyASliverIsNotPrinted) {
    Einstellungen.Zeichenhoehe = 60; // wide enough lines for three strips
    for (const int streifen : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(streifen) + " strips");
        // The narrowest line for which the classic rules print one strip more.
        const char letzter = static_cast<char>('A' + streifen);
        int breite = 10;
        auto hatStreifen = [&](int b) {
            if (!drucke(routinen(3, 2, b), Regelwerk::klassisch)) return false;
            for (const TBlatt& s : blaetter())
                if (s.Buchstabe == letzter) return true;
            return false;
        };
        while (breite < 254 && !hatStreifen(breite))
            ++breite;
        ASSERT_LT(breite, 254);
        const std::size_t klassisch = blaetter().size();

        ASSERT_TRUE(drucke(routinen(3, 2, breite), Regelwerk::modern));
        const std::vector<TBlatt> modern = blaetter();
        EXPECT_EQ(modern.size() + 1, klassisch);
        for (const TBlatt& b : modern) {
            EXPECT_LT(b.Buchstabe, letzter) << b.Beschriftung;
            EXPECT_FALSE(b.Sichtbar.empty()) << b.Beschriftung << " shows nothing";
        }
        // A line half a strip longer shows a real part on that strip.
        ASSERT_TRUE(drucke(routinen(3, 2, breite + 30), Regelwerk::modern));
        EXPECT_EQ(blaetter().size(), klassisch);
    }
}

// A routine just taller than a page: its last slice shows only the bottom of
// its frame. The modern rules leave it out, number the following pages on,
// and the contents list refers to the pages as printed.
TEST_F(BlattwahlTest, PageNumbersAndContentsReferencesCountOnlyPrintedSheets) {
    const std::int64_t scheibe = Blatthoehe - 3 * Einstellungen.Zeichenhoehe;
    int zeilen = 10;
    auto leeresBlatt = [&](int z) {
        if (!drucke(routinen(5, z), Regelwerk::klassisch)) return false;
        for (const TBlatt& s : blaetter())
            if (s.Sichtbar.empty()) return true;
        return false;
    };
    while (zeilen < 4 * scheibe / Einstellungen.Zeichenhoehe && !leeresBlatt(zeilen))
        ++zeilen;
    ASSERT_TRUE(leeresBlatt(zeilen)) << "no height leaves a slice empty";
    const std::vector<TBlatt> klassisch = blaetter();

    ASSERT_TRUE(drucke(routinen(5, zeilen), Regelwerk::modern));
    const std::vector<TBlatt> modern = blaetter();
    EXPECT_LT(modern.size(), klassisch.size());
    std::int32_t vorige = 0;
    bool inhalt = false;
    for (const TBlatt& b : modern) {
        EXPECT_FALSE(b.Sichtbar.empty()) << b.Beschriftung << " shows nothing";
        const bool imInhalt = b.Beschriftung.rfind("Table of contents: ", 0) == 0;
        if (imInhalt && !inhalt) vorige = 0;
        inhalt = imInhalt;
        // Strips repeat their page's number; every new number is the next one.
        if (b.Buchstabe == 'A') {
            EXPECT_EQ(b.Nummer, vorige + 1) << b.Beschriftung;
            vorige = b.Nummer;
        }
    }
    const auto verweis = verweise(modern);
    ASSERT_EQ(verweis.size(), 5u);
    EXPECT_EQ(verweis, kopfseiten(modern));
    EXPECT_NE(verweis, verweise(klassisch)) << "a dropped slice moves the later pages";
}

// The contents list of the modern rules is a reference diagram, but no entry
// is wider than a strip: a name too long for it is cut and ends with "…".
TEST_F(BlattwahlTest, TheContentsListFitsThePageWidth) {
    const std::string lang(200, 'n');
    const std::string quelle = "unit P;\ninterface\nimplementation\nprocedure " + lang +
                               "(a: Integer);\nbegin\n  " + std::string(240, 'w') +
                               ";\nend;\nprocedure Kurz;\nbegin\nend;\nend.\n";
    ASSERT_TRUE(drucke(quelle, Regelwerk::modern));
    bool gekuerzt = false, kurz = false;
    for (const TSeitenbild& s : u.seiten()) {
        const auto texte = s.texte();
        if (texte.empty() || texte.back().rfind("Table of contents: ", 0) != 0) continue;
        EXPECT_EQ(texte.back(), "Table of contents: P.pas 1A") << "one strip";
        for (const std::string& z : s.Zeilen) {
            std::istringstream in(z);
            std::string op;
            long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            in >> op >> x1 >> y1 >> x2 >> y2;
            if ((op == "rect" || op == "roundrect") && std::max(y1, y2) > -2710)
                EXPECT_LE(std::max(x1, x2), Blattbreite - NBreite) << z;
        }
        for (const std::string& t : texte) {
            if (t.rfind("procedure nnn", 0) == 0) {
                gekuerzt = true;
                EXPECT_EQ(t.substr(t.size() - 3), "\xE2\x80\xA6") << t;
                EXPECT_LE(static_cast<long>(t.size() - 2) * 15 + 15 + Einstellungen.Heftrand,
                          Blattbreite - NBreite)
                    << t;
            }
            if (t.rfind("procedure Kurz", 0) == 0) kurz = t.find("/printpage:1") != t.npos;
        }
    }
    EXPECT_TRUE(gekuerzt);
    EXPECT_TRUE(kurz);
}

} // namespace
