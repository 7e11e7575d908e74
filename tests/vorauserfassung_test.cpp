// Routines and declaration sections captured ahead on worker threads: the
// tree, the messages and the element count are those of a capture on one
// thread, under either rule set, however many workers there are and however
// the runs fall; and a part that the walk mispredicts, that runs on too far
// or that meets the nesting bound is captured by the capture itself.
#include "constructs/laden.h"
#include "constructs/quelldokument.h"
#include "constructs/vorauserfassung.h"
#include "meldungen.h"
#include "model/baumgang.h"
#include "model/baumschreiber.h"
#include "model/erfassungslauf.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnung.h"
#include "platform/einstellungen.h"
#include "source/parser.h"
#include "testhilfen.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct TErgebnis {
    std::string Baum;
    std::vector<std::string> Meldungen;
    std::int64_t Elemente = 0;
    std::uint32_t Breite = 0;
    std::int32_t Hoehe = 0;
    int Genommen = 0;
};

// Captures text with up to helfer workers (0: on this thread alone) and
// measures it on the recording canvas.
TErgebnis erfasseMit(const std::string& text, Regelwerk regeln, int helfer, bool offen = false) {
    TErgebnis e;
    TMeldungsliste meldungen;
    TErfassungslauf lauf;
    lauf.Helfer = helfer;
    lauf.HelferAb = 0;
    lauf.LeistenOffen = offen;
    const std::int64_t vorher = LebendeElemente;
    {
        const TErfassungslaufWahl wahl(lauf);
        TAufzeichnungsCanvas leinwand;
        TDokument d = erfasseText(text, regeln, &leinwand);
        std::ostringstream aus;
        schreibeBaum(aus, "x.pas", d);
        e.Baum = aus.str();
        e.Elemente = d.Elemente;
        const TGroesse g = bildschirmGeometrie(d, false);
        e.Breite = g.Breite;
        e.Hoehe = g.Hoehe;
    }
    // Whatever the workers made and nobody took is gone with the capture.
    EXPECT_EQ(LebendeElemente, vorher);
    e.Meldungen = meldungen.Texte;
    e.Genommen = lauf.Vorausgenommen;
    return e;
}

// A unit of n routines of every shape, with declaration sections between.
std::string einheit(int n) {
    std::string t = "unit U;\n"
                    "interface\n"
                    "uses A;\n"
                    "type T = class procedure M; end;\n"
                    "const C = 1;\n"
                    "procedure P0;\n"
                    "function F0(x: Integer): Integer;\n"
                    "implementation\n"
                    "var G: Integer;\n"
                    "procedure Fwd; forward;\n"
                    "function Ext: Integer; external 'lib';\n";
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        t += "procedure P" + k +
             "(a: Integer);\n"
             "var x: Integer;\n"
             "  procedure Innen;\n"
             "  begin x := x + 1; end;\n"
             "begin\n"
             "  if a > 0 then begin Innen; end else x := 0;\n"
             "  while x < 10 do x := x + 1;\n"
             "  case x of 1: a := 2; else a := 3; end;\n"
             "  try x := 1 div a; except on E: Exception do x := 0; end;\n"
             "  repeat Dec(x) until x = 0;\n"
             "end;\n";
        if (i % 3 == 0) t += "class procedure T.M; begin end;\n";
        if (i % 4 == 1) t += "type R" + k + " = record a: Integer; end;\n";
        if (i % 5 == 2) t += "const K" + k + " = " + k + ";\n";
        if (i % 7 == 3) t += "{$ifdef X} procedure Y; {$endif}\n";
    }
    t += "initialization\n  G := 1;\nfinalization\n  G := 0;\nend.\n";
    return crlf(t);
}

// Units one after the other, as in a file of many sources: each next one
// stands in the implementation of the one before, some behind an empty
// implementation whose heading runs on into the next unit's interface.
std::string einheiten(int n) {
    std::string t = "program Make;\nprocedure Lauf; begin end;\nbegin\n  Lauf;\nend.\n";
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        t += "{ unit " + k + " }\nunit E" + k + ";\nINTERFACE\nuses X;\nconst\n  A" + k +
             " = 1;\nprocedure Q" + k + "(a: Integer);\nfunction Z" + k + ": Integer;\n";
        if (i % 2 == 0)
            t += "IMPLEMENTATION\n\nend.\n";
        else
            t += "implementation\nprocedure Q" + k +
                 "(a: Integer);\nbegin\n  a := 1;\nend;\nfunction Z" + k +
                 ": Integer;\nvar v: Integer;\nbegin\n  Result := v;\nend;\nend.\n";
    }
    return crlf(t);
}

void vergleiche(const std::string& text, const char* name, bool genommen = true) {
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern})
        for (bool offen : {false, true}) {
            const TErgebnis eins = erfasseMit(text, regeln, 0, offen);
            EXPECT_EQ(eins.Genommen, 0);
            for (int helfer : {1, 3, 7}) {
                SCOPED_TRACE(std::string(name) +
                             (regeln == Regelwerk::modern ? " modern" : " classic") +
                             (offen ? " open" : "") + ", workers " + std::to_string(helfer));
                const TErgebnis viele = erfasseMit(text, regeln, helfer, offen);
                EXPECT_EQ(viele.Baum, eins.Baum);
                EXPECT_EQ(viele.Meldungen, eins.Meldungen);
                EXPECT_EQ(viele.Elemente, eins.Elemente);
                EXPECT_EQ(viele.Breite, eins.Breite);
                EXPECT_EQ(viele.Hoehe, eins.Hoehe);
                if (genommen && std::thread::hardware_concurrency() > 1) {
                    EXPECT_GT(viele.Genommen, 0);
                }
            }
        }
}

class Vorauserfassung : public ::testing::Test {
  protected:
    void SetUp() override {
        setzeProgrammwerteZurueck();
        Einstellungen.gefBeiStart = true;
    }
    void TearDown() override { setzeProgrammwerteZurueck(); }
};

TEST_F(Vorauserfassung, GivesTheTreeOfOneThreadForUnitsAndPrograms) {
    vergleiche(einheit(60), "unit");
    vergleiche(einheiten(40), "units");
    vergleiche(crlf("program P;\nvar v: Integer;\nprocedure A;\nbegin v := 1; end;\n"
                    "function B: Integer;\nbegin Result := v; end;\n"
                    "const K = 2;\nbegin\n  A;\n  B;\nend.\n"),
               "program", false);
}

TEST_F(Vorauserfassung, ReplaysTheMessagesOfPartsCapturedAhead) {
    // A routine that never ends takes the rest of the text, once.
    std::string t = einheit(20);
    t.insert(t.find("procedure P7("), crlf("procedure Offen;\nbegin\n  if x then\n  begin\n"));
    vergleiche(t, "open routine");
    // Beyond the nesting bound constructs are lines, and the user is told once.
    std::string tief = "procedure Tief;\n";
    for (int i = 0; i < MaxSchachtelung + 20; ++i)
        tief += "begin\n";
    for (int i = 0; i < MaxSchachtelung + 20; ++i)
        tief += "end;\n";
    std::string u = einheit(20);
    u.insert(u.find("procedure P11("), crlf(tief));
    mitHauptstapel([&] { vergleiche(u, "deep routine"); });
}

TEST_F(Vorauserfassung, LeavesARoutineThatRunsOnTooFarToTheCapture) {
    // A body of far more than a run's share of the text, between others.
    std::string lang = "procedure Lang;\nbegin\n";
    while (lang.size() < 300000)
        lang += "  Summe := Summe + Wert;\n";
    lang += "end;\n";
    std::string t = einheit(30);
    t.insert(t.find("procedure P5("), crlf(lang));
    vergleiche(t, "long routine");
}

TEST_F(Vorauserfassung, GivesTheTreeOfOneThreadForShuffledPieces) {
    // Pieces that open and close blocks, sections and routines in odd
    // places, so that the walk predicting the starts is often wrong.
    const std::vector<std::string> stuecke = {"procedure A;\n",
                                              "begin\n",
                                              "end;\n",
                                              "var v: Integer;\n",
                                              "const c = 1;\n",
                                              "type t = record a: Integer; end;\n",
                                              "interface\n",
                                              "implementation\n",
                                              "x := 1;\n",
                                              "case x of\n",
                                              "try\n",
                                              "except\n",
                                              "repeat\n",
                                              "until x;\n",
                                              "function F: Integer;\n",
                                              "unit N;\n",
                                              "end.\n",
                                              "asm mov eax, 1 end;\n",
                                              "initialization\n",
                                              "forward;\n",
                                              "class procedure T.M;\n",
                                              "if a then\n",
                                              "else\n"};
    std::mt19937 zufall(21);
    for (int probe = 0; probe < 12; ++probe) {
        std::string t = "unit S;\ninterface\nimplementation\n";
        for (int i = 0; i < 400; ++i)
            t += stuecke[zufall() % stuecke.size()];
        vergleiche(crlf(t), ("shuffled " + std::to_string(probe)).c_str(), false);
    }
}

// A file loaded as the command line loads it for a trace: captured, measured
// (ahead on the workers where they captured) and drawn whole.
std::string zeichnungMit(const std::string& pfad, Regelwerk regeln, int helfer, bool offen) {
    TMeldungsliste meldungen;
    TErfassungslauf auftrag;
    auftrag.Helfer = helfer;
    auftrag.HelferAb = 0;
    const TErfassungslaufWahl wahl(auftrag);
    std::ostringstream aus;
    TAufzeichnungsCanvas leinwand(&aus);
    std::optional<TDokument> d = ladeDokument(
        pfad, {.Regeln = regeln, .PaintBox = &leinwand, .Aufklappen = offen, .Geometrie = true});
    if (!d) return "not loaded";
    d->Wurzel->zeichne(0, 0, static_cast<std::int32_t>(d->Groesse.Breite), d->Groesse.Hoehe);
    EXPECT_EQ(Geometriestand, 0u); // put back after the geometry
    std::string alles =
        aus.str() + std::to_string(d->Groesse.Breite) + " " + std::to_string(d->Groesse.Hoehe);
    for (const std::string& m : meldungen.Texte)
        alles += "\n" + m;
    return alles;
}

TEST_F(Vorauserfassung, PartsMeasuredAheadDrawAsTheWholeMeasuredAtOnce) {
    TTestVerzeichnis dir;
    // Main blocks of programs at the top, holding constructs whose heads
    // measure themselves, and units with routines.
    std::string t;
    for (int i = 0; i < 20; ++i)
        t += crlf("program M;\nvar P: TPackage;\nbegin\n  with Installer do\n  begin\n"
                  "    if a then\n      b\n    else\n      c;\n    while x do\n      y;\n"
                  "  end;\nend.\n");
    t += einheiten(30) + einheit(50);
    t.insert(t.find("procedure P9("), crlf("procedure Offen;\nbegin\n  if x then\n  begin\n"));
    schreibeBytes(dir / "u.pas", t);
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern})
        for (bool offen : {false, true}) {
            const std::string eins = zeichnungMit(dir / "u.pas", regeln, 0, offen);
            for (int helfer : {1, 4}) {
                SCOPED_TRACE(std::to_string(helfer) + (offen ? " open" : ""));
                EXPECT_EQ(zeichnungMit(dir / "u.pas", regeln, helfer, offen), eins);
            }
        }
}

// The document window's way: load, open every third bar and fold every
// fifth, change the file on disk, reload; the tree dump with the fold state
// of each bar after the reload.
std::string nachNeuladen(const std::string& pfad, const std::string& neu, int helfer,
                         int& genommen) {
    TMeldungsliste meldungen;
    TErfassungslauf lauf;
    lauf.Helfer = helfer;
    lauf.HelferAb = 0;
    const TErfassungslaufWahl wahl(lauf);
    schreibeBytes(pfad, einheit(40));
    TAufzeichnungsCanvas struktur, text;
    TQuelldokument datei(Regelwerk::modern, &struktur, &text);
    if (datei.lade(pfad, nullptr) != TQuelldokument::TLadung::Gelesen) return "not loaded";
    int n = 0;
    besucheAlle(*datei.Dokument.Wurzel, [&](TStruk& e) {
        auto* k = dynamic_cast<TKomplex*>(&e);
        if (!k || !k->BefehlLeiste) return;
        if (n % 3 == 0) k->BefehlLeiste->gefaltet = false;
        if (n % 5 == 0) k->BefehlLeiste->gefaltet = true;
        ++n;
    });
    schreibeBytes(pfad, neu);
    if (datei.neuLaden(nullptr) != TQuelldokument::TLadung::Gelesen) return "not reloaded";
    std::ostringstream aus;
    schreibeBaum(aus, pfad, datei.Dokument);
    genommen = lauf.Vorausgenommen;
    return aus.str();
}

TEST_F(Vorauserfassung, AReloadCapturedAheadKeepsTheFoldStateAsOneThread) {
    TTestVerzeichnis dir;
    // The reloaded file has a routine more in the middle.
    std::string neu = einheit(40);
    neu.insert(neu.find("procedure P20("), crlf("procedure Neu;\nbegin\n  x := 1;\nend;\n"));
    int genommen = 0;
    const std::string eins = nachNeuladen(dir / "u.pas", neu, 0, genommen);
    EXPECT_EQ(genommen, 0);
    EXPECT_EQ(nachNeuladen(dir / "u.pas", neu, 3, genommen), eins);
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(genommen, 0);
    }
}

TEST_F(Vorauserfassung, RepeatedRunsGiveTheSameTree) {
    const std::string t = einheiten(60) + einheit(80);
    const TErgebnis eins = erfasseMit(t, Regelwerk::modern, 0);
    for (int i = 0; i < 10; ++i) {
        const TErgebnis viele = erfasseMit(t, Regelwerk::modern, 7);
        ASSERT_EQ(viele.Baum, eins.Baum) << i;
        ASSERT_EQ(viele.Elemente, eins.Elemente) << i;
    }
}

TEST_F(Vorauserfassung, ASideReadingCountsLinesAsTheParsersOwnCursor) {
    // Lone CRs swallow the byte after them; CR CR and LF alone are no pair.
    std::mt19937 zufall(5);
    const char* stuecke[] = {"ab", "\r\n", "\r", "\r\r", "\n", "x y", "\r\n\r\n"};
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += stuecke[zufall() % 7];
    bool ok = false;
    TParser p(text, nullptr, ok, 0, Regelwerk::klassisch);
    ASSERT_TRUE(ok);
    // The parser's own cursor, walking on from the start.
    std::vector<int> eigene(text.size() + 1);
    std::string s;
    for (std::size_t a = 1; a <= text.size(); ++a)
        eigene[a] = p.gibText(s, 255, static_cast<int>(a), static_cast<int>(a));
    p.bereiteNebenlesungVor();
    std::thread([&] {
        TNebenlesung lesung(p);
        // Any order: the side cursor jumps.
        std::vector<std::size_t> folge;
        for (std::size_t a = 1; a <= text.size(); ++a)
            folge.push_back(a);
        std::shuffle(folge.begin(), folge.end(), zufall);
        for (std::size_t a : folge)
            ASSERT_EQ(p.gibText(s, 255, static_cast<int>(a), static_cast<int>(a)), eigene[a]) << a;
        lesung.Grenze = 10;
        EXPECT_THROW(p.gibText(s, 255, 11, 12), TNebenlesung::Grenzfall);
        EXPECT_EQ(p.gibText(s, 255, 10, 12), eigene[10]);
    }).join();
}

} // namespace
